#pragma once

#include "engine/controls/static.h"

namespace Engine::Graphics
{
class CDrawParams;
}

/// The game's label: the sprite of its place object or, when it has none, its text in white.
class CPuzzleStatic : public Engine::Controls::CStatic
{
public:
    CPuzzleStatic();

    /// Draws only the sprite's current frame, unscaled in the middle of the control.
    void SetPictureMode(bool on) { m_pictureMode = on; }
    /// Keeps the text on one line: one too wide for the control is drawn smaller. Text set at the top keeps its middle
    /// where the line's is.
    void SetShrinkToFit(bool on) { m_shrinkToFit = on; }
    /// The size at which the text is drawn, 1 for its natural size.
    float GetTextScale() const;

    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    void LoadProperties() override;

    virtual void DrawCenteredPicture(Engine::Controls::CControlsDrawContext& context);
    /// The picture or the place object; false when the control has neither.
    bool DrawSprite(Engine::Controls::CControlsDrawContext& context);

private:
    static constexpr int32_t kUnset = -1;

    bool m_pictureMode = false;
    bool m_shrinkToFit = false;
    int32_t m_newLineStep = kUnset;
    int32_t m_newLineInterval = kUnset;
    Engine::CPoint m_textMargin{0, 4};
};

/// The picture of the object won in a search: it sways and pulses before the glow that is its sprite's next frame.
class CPuzzleHOResultStatic : public CPuzzleStatic
{
public:
    void SetScale(float scale, float swing);
    /// Shows that frame in place of the control's own sprite. The sprite's file must outlive the control.
    void SetPicture(const Engine::Graphics::CDrawParams* sprite, int frame);

    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    void OnUpdate(double time, double /*step*/) override { m_time = time; }

private:
    const Engine::Graphics::CDrawParams* m_picture = nullptr;
    int m_pictureFrame = 0;
    double m_time = 0;
    float m_scale = 0.9f;
    float m_scaleSwing = 0.1f;
};

/// A panel that shows the first so many sprites of a group, and a text.
class CQuestCrystalMenu : public CPuzzleStatic
{
public:
    /// The group may be null. Its place file must outlive the control.
    void SetCrystalGroup(CPlaceObjectNode* group) { m_crystalGroup = group; }
    void SetCrystalCount(int32_t count) { m_crystalCount = count; }
    /// Moves all of the drawing.
    void SetOffset(Engine::CVector2 offset) { m_offset = offset; }
    Engine::CVector2 GetOffset() const { return m_offset; }

    bool IsTransparentAt(int32_t x, int32_t y) override;
    void Draw(Engine::Controls::CControlsDrawContext& context) override;

private:
    void DrawCrystals(Engine::Controls::CControlsDrawContext& context) const;

    CPlaceObjectNode* m_crystalGroup = nullptr;
    int32_t m_crystalCount = 0;
    Engine::CVector2 m_offset{0, 0};
};
