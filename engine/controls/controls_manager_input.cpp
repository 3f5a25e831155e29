#include "engine/controls/controls_manager.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/input/mouse.h"

#include <algorithm>
#include <optional>

namespace Engine::Controls
{
namespace
{

struct ButtonMessages
{
    MouseButton button;
    MessageType down;
    MessageType frameDown;
    MessageType up;
    MessageType frameUp;
};

constexpr ButtonMessages kButtonMessages[] = {
    {MouseButton::Left, MessageType::LButtonDown, MessageType::NcLButtonDown, MessageType::LButtonUp,
     MessageType::NcLButtonUp},
    {MouseButton::Right, MessageType::RButtonDown, MessageType::NcRButtonDown, MessageType::RButtonUp,
     MessageType::NcRButtonUp},
    {MouseButton::Middle, MessageType::MButtonDown, MessageType::NcMButtonDown, MessageType::MButtonUp,
     MessageType::NcMButtonUp},
};

std::optional<ControlMessage> ToMessage(const InputEvent& event, uint32_t modifiers)
{
    switch (event.kind)
    {
    case InputEvent::Kind::KeyDown:
        return ControlMessage{.type = MessageType::KeyDown, .key = event.key, .modifiers = modifiers};
    case InputEvent::Kind::KeyUp:
        return ControlMessage{.type = MessageType::KeyUp, .key = event.key, .modifiers = modifiers};
    case InputEvent::Kind::Character:
        return ControlMessage{.type = MessageType::Char, .character = event.character, .modifiers = modifiers};
    }
    return std::nullopt;
}

bool IsKeyboardMessage(const ControlMessage& message)
{
    return message.type == MessageType::KeyDown || message.type == MessageType::KeyUp ||
           message.type == MessageType::Char;
}

} // namespace

void CControlsManager::ProcessInput()
{
    ReadInputState();
    DispatchPostedMessages();
}

// Messages are delivered in the reverse order of posting: the move, the presses, the releases and then the keys.
void CControlsManager::ReadInputState()
{
    const CMouse& mouse = m_graphics.GetMouse();
    const CPoint cursor = TransformPoint(mouse.GetPosition());
    const CPoint previousCursor = TransformPoint(mouse.GetPosition() - mouse.GetMovement());
    TranslateKeyboardInput();
    TranslateMouseInput(cursor, cursor != previousCursor);
    UpdateCursor(cursor);
}

CPoint CControlsManager::TransformPoint(CPoint point) const
{
    return CPoint::FromVector2(m_cursorTransform.TransformPoint(point.ToVector2()));
}

uint32_t CControlsManager::GetModifiers() const
{
    const CInput& keyboard = m_graphics.GetKeyboard();
    const bool alt = keyboard.IsKeyDown(Key::LeftAlt) || keyboard.IsKeyDown(Key::RightAlt);
    return (keyboard.IsShiftDown() ? Modifier::Shift : 0) | (alt ? Modifier::Alt : 0) |
           (keyboard.IsControlDown() ? Modifier::Ctrl : 0);
}

CBaseControl* CControlsManager::GetKeyboardTarget() const
{
    if (CBaseControl* capture = GetCapture())
        return capture;
    CBaseControl* focus = GetFocus();
    return focus && focus->IsDescendantOf(GetPopup()) ? focus : nullptr;
}

void CControlsManager::TranslateKeyboardInput()
{
    CBaseControl* target = GetKeyboardTarget();
    if (!target)
        return;

    CInput& keyboard = m_graphics.GetKeyboard();
    const std::vector<InputEvent>& events = keyboard.GetEvents();
    for (auto event = events.rbegin(); event != events.rend(); ++event)
    {
        if (const auto message = ToMessage(*event, GetModifiers()))
            PostMessage(*target, *message);
    }
    keyboard.ClearEvents();
}

void CControlsManager::TranslateMouseInput(CPoint cursor, bool moved)
{
    const CRefPointer<CBaseControl> hit(ControlFromPoint(cursor.x, cursor.y));
    if (!hit || (!GetCapture() && !hit->IsDescendantOf(GetPopup())))
        return;

    SetHover(IsHoverable(*hit) ? hit.Get() : nullptr);
    PostReleases(*hit, cursor);
    PostPresses(*hit, cursor);
    if (moved)
        PostMouseMessage(GetCapture() ? *GetCapture() : *hit, cursor, MessageType::MouseMove, MessageType::NcMouseMove);
}

// A left button held since a press that no control kept drags something of the screen's own, and its release is the
// screen's too: nothing lights under it, as nothing there would take that release. A control pressed keeps the capture.
bool CControlsManager::IsHoverable(const CBaseControl& hit) const
{
    if (GetCapture())
        return hit.HasCapture();
    const CMouse& mouse = m_graphics.GetMouse();
    return !(mouse.IsButtonDown(MouseButton::Left) && mouse.WasButtonDown(MouseButton::Left));
}

void CControlsManager::PostReleases(CBaseControl& hit, CPoint cursor)
{
    if (!GetCapture() && !hit.IsFocused())
        return;
    for (const ButtonMessages& messages : kButtonMessages)
    {
        if (m_graphics.GetMouse().WasButtonReleased(messages.button))
            PostMouseMessage(GetCapture() ? *GetCapture() : hit, cursor, messages.up, messages.frameUp);
    }
}

void CControlsManager::PostPresses(CBaseControl& hit, CPoint cursor)
{
    const auto wasPressed = [this](const ButtonMessages& messages) {
        return m_graphics.GetMouse().WasButtonPressed(messages.button);
    };
    if (std::ranges::none_of(kButtonMessages, wasPressed))
        return;

    // Focus goes where the press is taken: one that refuses it keeps neither the keys nor a lit look.
    if (hit.AcceptsInput())
        SetFocus(&hit);
    for (const ButtonMessages& messages : kButtonMessages)
    {
        if (wasPressed(messages))
            PostMouseMessage(hit, cursor, messages.down, messages.frameDown);
    }
}

void CControlsManager::PostMouseMessage(CBaseControl& target, CPoint cursor, MessageType clientType,
                                        MessageType frameType)
{
    const CRect window = target.GetScreenRect();
    const CRect client = target.WindowToClientRect(window);
    const bool inClient = target.HasCapture() || PointInRect(client, cursor);
    const CPoint point = cursor - (inClient ? client : window).TopLeft();
    PostMessage(target, {.type = inClient ? clientType : frameType,
                         .x = point.x,
                         .y = point.y,
                         .modifiers = GetModifiers(),
                         .hitCode = target.HitTest(cursor.x - window.left, cursor.y - window.top)});
}

void CControlsManager::UpdateCursor(CPoint cursor)
{
    CRefPointer<CBaseControl> control(ControlFromPoint(cursor.x, cursor.y));
    while (control && control->IsDescendantOf(GetPopup()))
    {
        if (control->IsVisible(true) && SendControlMessage(*control, MessageType::SetCursor))
            return;
        control = control->GetParent();
    }
}

void CControlsManager::PostMessage(CBaseControl& target, const ControlMessage& message)
{
    m_postedMessages.push_back({&target, message});
}

void CControlsManager::DispatchPostedMessages()
{
    while (!m_postedMessages.empty())
    {
        PostedMessage posted = std::move(m_postedMessages.back());
        m_postedMessages.pop_back();
        if (posted.target->IsDestroyed())
            continue;

        const CRefPointer<CBaseControl> keyboardTarget(GetKeyboardTarget());
        posted.message.Send(*posted.target);
        if (IsKeyboardMessage(posted.message) && keyboardTarget != GetKeyboardTarget())
            RedirectPostedKeys();
    }
}

// A key has moved the focus or the capture. The keys after it go where they would have gone a tick later; otherwise
// the release of a quick Enter would miss the default button that it pressed.
void CControlsManager::RedirectPostedKeys()
{
    CBaseControl* target = GetKeyboardTarget();
    for (PostedMessage& posted : m_postedMessages)
    {
        if (target && IsKeyboardMessage(posted.message))
            posted.target = target;
    }
}

} // namespace Engine::Controls
