#include "engine/controls/button.h"

#include "engine/controls/control_timer.h"
#include "engine/controls/controls_manager.h"

namespace Engine::Controls
{
namespace
{

bool IsPressKey(Key key)
{
    return key == Key::Space || key == Key::Return;
}

} // namespace

CButton::CButton() = default;

CButton::~CButton() = default;

void CButton::LoadProperties()
{
    CBaseControl::LoadProperties();
    LoadStyleProperty("auto_repeat", ButtonStyle::AutoRepeat);
    LoadStyleProperty("radio", ButtonStyle::Radio);
    LoadStyleProperty("check", ButtonStyle::Check);
    LoadStyleProperty("focus_on_hover", ButtonStyle::FocusOnHover);
    LoadStyleProperty("default", ButtonStyle::Default);
}

void CButton::SetFrameControl(FrameControl type, uint32_t state)
{
    m_frameControl = type;
    m_frameControlState = state;
}

int32_t CButton::GetDlgCode() const
{
    if (!IsPushButton())
        return DialogCode::Button | DialogCode::CheckButton;
    return DialogCode::Button |
           (HasStyle(ButtonStyle::Default) ? DialogCode::DefaultPushButton : DialogCode::PushButton);
}

void CButton::Click()
{
    const CRefPointer<CBaseControl> held(this);
    CBaseControl* parent = GetParent();
    const uint32_t kind = GetStyle() & ButtonStyle::KindMask;
    if (kind == ButtonStyle::Radio && parent)
        parent->CheckRadioButton(*this);
    else if (kind == ButtonStyle::Check)
        SetStyleBits(Style::Checked, !HasStyle(Style::Checked));

    if (!parent)
        return;
    SendCommandMessage(*parent, *this, 0);
    m_clickEvent.Fire(*this);
}

// The press is looked after here, and not in the On...() operations, which a derived class may replace outright.
bool CButton::MessageHandler(ControlMessage& message)
{
    const MessageType type = message.type;
    if (type == MessageType::CaptureReleased || type == MessageType::CaptureCancelled || type == MessageType::Destroyed)
        ForgetPress();
    else
        AbandonPressIfUnusable();

    if (type == MessageType::Timer && message.timer && message.timer == m_repeatTimer.Get())
    {
        if (IsHovered())
            Repeat(*message.timer);
        return true;
    }
    return CBaseControl::MessageHandler(message);
}

void CButton::OnUpdate(double, double)
{
    m_keyboardArmed = IsVisible(true);
    AbandonPressIfUnusable();
}

void CButton::Repeat(CControlTimer& timer)
{
    timer.SetInterval(GetManager().GetLook().buttonRepeatInterval);
    Click();
}

void CButton::StopRepeating()
{
    GetManager().KillTimer(m_repeatTimer.Get());
    m_repeatTimer.Reset();
}

void CButton::ForgetPress()
{
    m_pressed = false;
    m_keyHeld = false;
    StopRepeating();
}

void CButton::AbandonPressIfUnusable()
{
    if (HasCapture() && !(AcceptsInput() && IsVisible(true)))
        ReleaseCapture();
}

bool CButton::OnCreate()
{
    return true;
}

bool CButton::OnDestroy()
{
    return true;
}

bool CButton::OnSetCursor()
{
    const bool takes = !HasStyle(Style::Disabled) && IsPointedAtForAPress();
    GetManager().SetCursor(takes ? Graphics::CursorId::Hand : Graphics::CursorId::Arrow);
    return true;
}

bool CButton::OnLButtonDown(const MouseArgs&)
{
    if (!AcceptsInput())
        return false;

    GetManager().CaptureMouse(*this);
    m_pressed = true;
    if (HasStyle(ButtonStyle::AutoRepeat))
    {
        StopRepeating();
        m_repeatTimer = GetManager().CreateTimer(*this, GetManager().GetLook().buttonRepeatDelay);
        Click();
    }
    return true;
}

bool CButton::OnLButtonUp(const MouseArgs&)
{
    if (!AcceptsInput())
        return false;

    if (m_pressed && !HasStyle(ButtonStyle::AutoRepeat))
        Click();
    ForgetPress();
    ReleaseCapture();
    return true;
}

bool CButton::OnMouseEnter()
{
    if (!AcceptsInput())
        return false;
    if (!HasCapture())
        return true;

    if (const CRefPointer<CControlTimer> timer = m_repeatTimer.Lock())
    {
        timer->Restart();
        Repeat(*timer);
    }
    // That click may have ended the press.
    m_pressed = HasCapture();
    return true;
}

bool CButton::OnMouseLeave()
{
    if (!AcceptsInput())
        return false;
    if (HasCapture())
        m_pressed = false;
    return true;
}

bool CButton::OnMouseMove(const MouseArgs&)
{
    if (!AcceptsInput())
        return false;
    CControlsManager& manager = GetManager();
    // Under a held drag nothing is hovered, and the focus stays where the press put it.
    if (HasStyle(ButtonStyle::FocusOnHover) && !manager.GetCapture() && manager.GetHover())
        manager.SetFocus(manager.GetHover());
    return true;
}

bool CButton::OnKeyDown(Key key, uint32_t)
{
    return IsPressKey(key) && PressByKey();
}

bool CButton::OnChar(char16_t character, uint32_t)
{
    return (character == u'\r' || character == u' ') && PressByKey();
}

bool CButton::PressByKey()
{
    if (!AcceptsInput() || !m_keyboardArmed)
        return false;

    m_pressed = true;
    m_keyHeld = true;
    GetManager().CaptureMouse(*this);
    if (HasStyle(ButtonStyle::AutoRepeat))
        Click();
    return true;
}

bool CButton::OnKeyUp(Key key, uint32_t)
{
    if (!AcceptsInput() || !m_keyboardArmed || !m_keyHeld || !IsPressKey(key))
        return false;

    ForgetPress();
    ReleaseCapture();
    if (!HasStyle(ButtonStyle::AutoRepeat))
        Click();
    return true;
}

} // namespace Engine::Controls
