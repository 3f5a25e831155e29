#pragma once

#include "engine/controls/button.h"
#include "engine/geometry/polygon.h"

/// The game's button. The frames of its sprite are normal, glowing, pressed and disabled, and fade into each other.
/// It clicks audibly, and where its place object has an outline only that reacts to the mouse.
class CPuzzleButton : public Engine::Controls::CButton
{
public:
    /// Both from 0 to 1.
    float GetGlow() const { return m_glow; }

    bool IsTransparentAt(int32_t x, int32_t y) override;
    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    enum class Face
    {
        Normal,
        Glowing,
        Pressed,
        Disabled,
    };

    void LoadProperties() override;
    void OnUpdate(double time, double step) override;
    bool OnMouseEnter() override;
    bool OnSetCursor() override;
    bool OnLButtonDown(const Engine::Controls::MouseArgs& mouse) override;

    /// Called only when the button has a sprite.
    virtual void DrawFace(Engine::Controls::CControlsDrawContext& context, Face face, float alpha);
    void DrawFrameAtPlace(Engine::Controls::CControlsDrawContext& context, int frame, float alpha);
    /// The normal face with the glowing and the pressed one over it.
    void DrawLiveFaces(Engine::Controls::CControlsDrawContext& context);
    enum class CaptionLook
    {
        Ready,
        /// Half transparent, as a disabled button's.
        Dimmed,
        Charging,
    };
    void DrawCaption(Engine::Controls::CControlsDrawContext& context, CaptionLook look);

    /// Invisible or disabled, and so without any motion.
    bool IsDormant() const;
    void UpdateFades(double step, float speed);

private:
    /// A button that refuses the click makes no sound for it either.
    bool IsAudible() const { return IsVisible() && AcceptsInput(); }

    float m_glow = 0;
    float m_press = 0;
    Engine::CPoint m_textMargin{0, 4};
    /// The normal face fades out as the others come, and all fades are quicker.
    bool m_hideFirstState = false;
    Engine::CPolygon m_hitPolygon;
};

/// Each face is three frames, stretched over the place object as a bar.
class CPuzzleResizableButton : public CPuzzleButton
{
protected:
    void DrawFace(Engine::Controls::CControlsDrawContext& context, Face face, float alpha) override;
};

/// A button that has to charge first: a fifth frame fills the disabled one from the left.
class CPuzzleHintButton : public CPuzzleButton
{
public:
    /// From 0 to 1.
    float GetCharge() const { return m_charge; }
    void SetCharge(float charge) { m_charge = charge; }
    /// The width of the sprite's two ends together, which take no part in the filling.
    void SetChargeMargin(int32_t margin) { m_chargeMargin = margin; }
    /// Used up for good, as a skip once its game is won: drawn in the disabled look of any other button, whatever
    /// the charge. Only the disabled style refuses the click.
    void SetSpent(bool spent) { m_spent = spent; }

    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    void OnUpdate(double time, double step) override;
    bool OnSetCursor() override;

private:
    void DrawCharge(Engine::Controls::CControlsDrawContext& context) const;

    int32_t m_chargeMargin = 0;
    float m_charge = 0;
    bool m_spent = false;
};
