#include "engine/controls/base_control.h"
#include "engine/controls/controls_manager.h"

namespace Engine::Controls
{
namespace
{

// What Ctrl+C, Ctrl+V and Ctrl+X type.
constexpr char16_t kCopyCharacter = 3;
constexpr char16_t kPasteCharacter = 22;
constexpr char16_t kCutCharacter = 24;

} // namespace

bool CBaseControl::MessageHandler(ControlMessage& message)
{
    if (message.type == MessageType::SetFocus)
    {
        bool refuse = false;
        if (OnSetFocus(refuse))
            return !refuse;
    }
    return CallOperation(message) || DefaultProcessing(message);
}

bool CBaseControl::CallOperation(const ControlMessage& message)
{
    using enum MessageType;
    const MouseArgs mouse = message.GetMouseArgs();
    // clang-format off
    switch (message.type)
    {
    case Command:          return OnCommand(message.commandSenderID, message.commandCode);
    case Created:          return OnCreate();
    case Destroyed:        return OnDestroy();
    case ChildCreated:     return OnChildCreated(message.related);
    case MouseEnter:       return OnMouseEnter();
    case MouseLeave:       return OnMouseLeave();
    case LButtonDown:      return OnLButtonDown(mouse);
    case RButtonDown:      return OnRButtonDown(mouse);
    case MButtonDown:      return OnMButtonDown(mouse);
    case LButtonUp:        return OnLButtonUp(mouse);
    case RButtonUp:        return OnRButtonUp(mouse);
    case MButtonUp:        return OnMButtonUp(mouse);
    case NcLButtonDown:    return OnNcLButtonDown(mouse);
    case NcRButtonDown:    return OnNcRButtonDown(mouse);
    case NcMButtonDown:    return OnNcMButtonDown(mouse);
    case NcLButtonUp:      return OnNcLButtonUp(mouse);
    case NcRButtonUp:      return OnNcRButtonUp(mouse);
    case NcMButtonUp:      return OnNcMButtonUp(mouse);
    case MouseMove:        return OnMouseMove(mouse);
    case NcMouseMove:      return OnNcMouseMove(mouse);
    case KeyDown:          return OnKeyDown(message.key, message.modifiers);
    case KeyUp:            return OnKeyUp(message.key, message.modifiers);
    case Char:             return CallCharOperation(message.character, message.modifiers);
    case CaptureReleased:  return OnCaptureReleased();
    case CaptureGained:    return OnCaptureGained(message.related);
    case CaptureCancelled: return OnCaptureCancelled();
    case KillFocus:        return OnKillFocus(message.related);
    case SetCursor:        return OnSetCursor();
    default:               return false;
    }
    // clang-format on
}

bool CBaseControl::CallCharOperation(char16_t character, uint32_t modifiers)
{
    switch (character)
    {
    case kCopyCharacter:
        return OnCopy();
    case kPasteCharacter:
        return OnPaste();
    case kCutCharacter:
        return OnCut();
    default:
        return OnChar(character, modifiers);
    }
}

bool CBaseControl::DefaultProcessing(ControlMessage& message)
{
    switch (message.type)
    {
    case MessageType::Tracking:
        ContinueTracking(message);
        return true;
    case MessageType::NcLButtonDown:
        StartTracking(message);
        break;
    case MessageType::CaptureGained:
        return true;
    case MessageType::KillFocus:
        m_manager->SetCaretOwner(nullptr);
        return true;
    case MessageType::SetFocus:
        m_manager->SetCaretOwner(this);
        return true;
    default:
        break;
    }

    // Only a notification climbs past the holder of the capture.
    const CRefPointer<CBaseControl> parent = m_parent;
    if (!parent || (HasCapture() && message.type != MessageType::Notify))
        return true;
    return parent->MessageHandler(message);
}

bool CBaseControl::FireMouseEvent(ControlEvent event, const MouseArgs& mouse)
{
    return GetEvent(event).Fire(*this, {.mouse = mouse});
}

bool CBaseControl::OnSetFocus(bool& refuse)
{
    return GetEvent(ControlEvent::SetFocus).Fire(*this, {.mouse = {}, .refuseFocus = &refuse});
}

bool CBaseControl::OnSetCursor()
{
    return GetEvent(ControlEvent::SetCursor).Fire(*this);
}

// clang-format off
bool CBaseControl::OnLButtonDown(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::LButtonDown, mouse); }
bool CBaseControl::OnRButtonDown(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::RButtonDown, mouse); }
bool CBaseControl::OnMButtonDown(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::MButtonDown, mouse); }
bool CBaseControl::OnLButtonUp(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::LButtonUp, mouse); }
bool CBaseControl::OnRButtonUp(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::RButtonUp, mouse); }
bool CBaseControl::OnMButtonUp(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::MButtonUp, mouse); }
bool CBaseControl::OnNcLButtonDown(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::NcLButtonDown, mouse); }
bool CBaseControl::OnNcRButtonDown(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::NcRButtonDown, mouse); }
bool CBaseControl::OnNcMButtonDown(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::NcMButtonDown, mouse); }
bool CBaseControl::OnNcLButtonUp(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::NcLButtonUp, mouse); }
bool CBaseControl::OnNcRButtonUp(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::NcRButtonUp, mouse); }
bool CBaseControl::OnNcMButtonUp(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::NcMButtonUp, mouse); }
bool CBaseControl::OnMouseMove(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::MouseMove, mouse); }
bool CBaseControl::OnNcMouseMove(const MouseArgs& mouse) { return FireMouseEvent(ControlEvent::NcMouseMove, mouse); }

bool CBaseControl::OnCreate() { return false; }
bool CBaseControl::OnDestroy() { return false; }
bool CBaseControl::OnChildCreated(CBaseControl*) { return false; }
bool CBaseControl::OnCopy() { return false; }
bool CBaseControl::OnPaste() { return false; }
bool CBaseControl::OnCut() { return false; }
bool CBaseControl::OnClear() { return false; }
bool CBaseControl::OnCommand(int32_t, int32_t) { return false; }
bool CBaseControl::OnMouseEnter() { return false; }
bool CBaseControl::OnMouseLeave() { return false; }
bool CBaseControl::OnCaptureGained(CBaseControl*) { return false; }
bool CBaseControl::OnCaptureCancelled() { return false; }
bool CBaseControl::OnCaptureReleased() { return false; }
bool CBaseControl::OnKillFocus(CBaseControl*) { return false; }
bool CBaseControl::OnKeyDown(Key, uint32_t) { return false; }
bool CBaseControl::OnKeyUp(Key, uint32_t) { return false; }
bool CBaseControl::OnChar(char16_t, uint32_t) { return false; }
// clang-format on

} // namespace Engine::Controls
