#pragma once

#include "engine/controls/button.h"
#include "game/common/menu/menu_control.h"

/// A button of the front end: a sprite whose frames are normal, hovered, pressed and disabled, an optional icon, a text
/// that pulses under the pointer, and the two click sounds.
class CMenuButton : public Engine::Controls::CButton, public CMenuControl
{
public:
    /// How far the hover and the pressed look have faded in, 0 to 1.
    float GetHoverGlow() const { return m_hoverGlow; }
    float GetPressedGlow() const { return m_pressedGlow; }
    /// What is added to the scale of the text.
    float GetPulse() const { return m_pulse; }

    /// The icon's sprite file must outlive the button's use.
    void SetIcon(Engine::Graphics::CDrawParams* icon, int32_t frame = 0);
    /// Makes the button glow by itself until it is pressed.
    void SetAttention(bool on) { m_attention = on; }
    void SetAnimateWhenDisabled(bool animate) { m_animateWhenDisabled = animate; }

    Engine::CPoint GetContentSize(bool withMargins) const override;
    void SetHoverFont(Engine::Graphics::CFont* font) override { m_hoverFont = font; }
    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    using Context = Engine::Controls::CControlsDrawContext;

    enum Look
    {
        kNormalLook,
        kHoverLook,
        kPressedLook,
        kDisabledLook,
    };

    struct IconMargins
    {
        int32_t left = 0;
        int32_t top = 0;
        int32_t gap = 0;
        int32_t bottom = 0;
    };

    void LoadProperties() override;
    void OnUpdate(double time, double step) override;
    bool OnMouseEnter() override;
    bool OnSetCursor() override;
    bool OnLButtonDown(const Engine::Controls::MouseArgs& mouse) override;
    /// Whether a press ends the attention glow.
    virtual bool IsAttentionClearedByPress() const { return true; }

    bool LooksDisabled() const { return HasStyle(Engine::Controls::Style::Disabled); }
    uint32_t GetTextColor() const;
    void DrawSpriteLayers(Context& context) const;
    /// Draws the place object at the button's corner, showing that frame.
    void DrawPlacedFrame(Context& context, int frame, float opacity) const;
    /// Returns the x at which the text may start.
    int32_t DrawIcon(Context& context) const;
    /// Centres the text in the box and scales it about the box's centre.
    void DrawCaption(Context& context, const Engine::CRectF& box, uint32_t color, float scale) const;

    Engine::Graphics::CDrawParams* m_icon = nullptr;
    int32_t m_iconFrame = 0;
    int32_t m_iconShiftY = 0;
    Engine::CPoint m_textShift;
    Engine::CRefPointer<Engine::Graphics::CFont> m_hoverFont;

private:
    void UpdateGlow(float step);
    void ParkPulse(float step);
    void DrawSpriteLayer(Context& context, int frame, float opacity) const;
    int32_t GetIconRoom() const;

    uint32_t m_hoverColor = Engine::kPackedWhite;
    uint32_t m_pressedColor = Engine::kPackedWhite;
    float m_hoverGlow = 0.0f;
    float m_pressedGlow = 0.0f;
    float m_pulse = 0.0f;
    float m_pulsePhase = 1.0f;
    IconMargins m_iconMargins;
    bool m_attention = false;
    bool m_helpHoverHighlight = true;
    float m_attentionTime = 0.0f;
    bool m_animateWhenDisabled = false;
    bool m_preserveScale = true;
};
