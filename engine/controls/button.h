#pragma once

#include "engine/controls/base_control.h"
#include "engine/controls/controls_drawing.h"

namespace Engine::Controls
{

/// A push button, check box or radio button; see ButtonStyle.
/// A sprite face has the frames normal, focused, pressed and disabled.
class CButton : public CBaseControl
{
public:
    CButton();
    ~CButton() override;

    /// Checks or toggles the button, sends a command to the parent and fires the click event.
    void Click();
    CEvent& GetClickEvent() { return m_clickEvent; }
    bool IsPressed() const { return m_pressed; }

    /// Makes the button look like a frame control, a scroll arrow for one, in place of a face with a text.
    void SetFrameControl(FrameControl type, uint32_t state);

    int32_t GetDlgCode() const override;
    bool MessageHandler(ControlMessage& message) override;
    void Draw(CControlsDrawContext& context) override;

protected:
    /// Under the pointer for a press it would take: hovered, or holding the press. Not so under a drag that began
    /// beside every control, which lights nothing.
    bool IsPointedAtForAPress() const { return IsHovered() || HasCapture(); }
    void LoadProperties() override;
    void OnUpdate(double time, double step) override;
    bool OnCreate() override;
    bool OnDestroy() override;
    bool OnMouseEnter() override;
    bool OnMouseLeave() override;
    bool OnSetCursor() override;
    bool OnLButtonDown(const MouseArgs& mouse) override;
    bool OnLButtonUp(const MouseArgs& mouse) override;
    bool OnMouseMove(const MouseArgs& mouse) override;
    bool OnKeyDown(Key key, uint32_t modifiers) override;
    bool OnKeyUp(Key key, uint32_t modifiers) override;
    bool OnChar(char16_t character, uint32_t modifiers) override;

private:
    bool IsPushButton() const { return !HasStyle(ButtonStyle::KindMask); }
    bool PressByKey();
    void Repeat(CControlTimer& timer);
    void StopRepeating();
    void ForgetPress();
    void AbandonPressIfUnusable();

    void DrawSpriteFace(CControlsDrawContext& context);
    void DrawPushFace(CControlsDrawContext& context);
    void DrawCheckFace(CControlsDrawContext& context);

    CWeakPointer<CControlTimer> m_repeatTimer;
    bool m_keyHeld = false;
    bool m_keyboardArmed = true;
    bool m_pressed = false;
    FrameControl m_frameControl = FrameControl::None;
    uint32_t m_frameControlState = 0;
    CEvent m_clickEvent;
};

} // namespace Engine::Controls
