#include "engine/controls/dialog.h"

#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"
#include "sdk/place/place_sprite_node.h"

namespace Engine::Controls
{

void CDialog::OnControlsBuilt() {}

bool CDialog::MessageHandler(ControlMessage& message)
{
    switch (message.type)
    {
    case MessageType::ChildCreated:
        if (message.related)
            OfferFocus(*message.related);
        return true;
    case MessageType::KeyDown:
        return HandleKey(message) || CBaseControl::MessageHandler(message);
    case MessageType::KillFocus:
    case MessageType::SetFocus:
        return true;
    default:
        return CBaseControl::MessageHandler(message);
    }
}

CBaseControl* CDialog::GetFocusedChild() const
{
    CBaseControl* focus = GetManager().GetFocus();
    return focus && focus->GetParent() == this ? focus : nullptr;
}

void CDialog::OfferFocus(CBaseControl& child)
{
    if (!GetFocusedChild() && child.HasStyle(Style::TabStop))
        child.SetFocus();
}

bool CDialog::HandleKey(ControlMessage& message)
{
    switch (message.key)
    {
    case Key::Tab:
        if (message.modifiers & Modifier::Shift)
            FocusPrevTabItem();
        else
            FocusNextTabItem();
        return true;
    case Key::Return:
        PressDefaultButton(message);
        return true;
    case Key::Up:
        MoveFocus(&CBaseControl::FindTabItemAbove);
        return true;
    case Key::Left:
        MoveFocus(&CBaseControl::FindTabItemLeft);
        return true;
    case Key::Right:
        MoveFocus(&CBaseControl::FindTabItemRight);
        return true;
    case Key::Down:
        MoveFocus(&CBaseControl::FindTabItemBelow);
        return true;
    default:
        return false;
    }
}

void CDialog::PressDefaultButton(ControlMessage& message)
{
    // A key that the button ignores climbs back to this dialog.
    CBaseControl* button = GetDefaultButton();
    if (!button || !button->AcceptsInput() || m_pressingDefaultButton)
        return;
    m_pressingDefaultButton = true;
    message.Send(*button);
    m_pressingDefaultButton = false;
}

void CDialog::MoveFocus(CBaseControl* (CBaseControl::*find)(const CBaseControl&) const)
{
    const CBaseControl* focus = GetFocusedChild();
    if (CBaseControl* next = focus ? (this->*find)(*focus) : nullptr)
        next->SetFocus();
}

void CDialog::Draw(CControlsDrawContext& context)
{
    if (CPlaceSpriteNode* background = GetSpriteNode())
    {
        const CVector2 shift = GetMovedOffset().ToVector2();
        context.EnableBlend();
        background->DrawDirect(shift.x, shift.y, true, 1.0f);
        context.Flush();
    }
    CBaseControl::Draw(context);
}

} // namespace Engine::Controls
