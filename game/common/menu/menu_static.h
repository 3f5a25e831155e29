#pragma once

#include "engine/controls/static.h"
#include "game/common/menu/menu_control.h"

/// A white text and the sprite of its place object, which may float about; both follow the fade value.
class CMenuStatic : public Engine::Controls::CStatic, public CMenuControl
{
public:
    CMenuStatic();

    Engine::CPoint GetContentSize(bool withMargins) const override;
    void Draw(Engine::Controls::CControlsDrawContext& context) override;

protected:
    using Context = Engine::Controls::CControlsDrawContext;

    void LoadProperties() override;
    void OnUpdate(double time, double step) override;
    bool OnLButtonDown(const Engine::Controls::MouseArgs& mouse) override;

    /// Lays the text out in the box, lets the effect move its letters, and draws them.
    void DrawLetters(Context& context, Engine::Graphics::TextEffect& effect, const Engine::CRectF& box,
                     Engine::Graphics::TextFlags flags, uint32_t color) const;

private:
    void DrawFloatingSprite(Context& context);

    Engine::CPoint m_floatingAmplitude;
    /// Place files give it, but the motion always takes a second.
    float m_floatingSpeed = 1.0f;
    float m_time = 0.0f;
};

/// Its letters drop in one by one and bounce.
class CMenuStaticCompleteText : public CMenuStatic
{
public:
    CMenuStaticCompleteText();

    void Draw(Context& context) override;

protected:
    void OnUpdate(double time, double step) override;

private:
    struct DropEffect : Engine::Graphics::TextEffect
    {
        Vector Offset(Vector position, float progress, int index) override;

        float height = 0.0f;
    };

    DropEffect m_effect;
};

/// After "effect_delay" seconds its letters shrink into place in a shuffled order.
class CMenuStaticCompleteDescText : public CMenuStatic
{
public:
    CMenuStaticCompleteDescText();

    void Draw(Context& context) override;

protected:
    void LoadProperties() override;
    void OnUpdate(double time, double step) override;

private:
    struct ShrinkEffect : Engine::Graphics::TextEffect
    {
        Vector Scale(float progress, int index) override;
        float Alpha(float progress, int index) override;
        Vector Offset(Vector position, float /*progress*/, int /*index*/) override { return position; }
    };

    bool HasStarted() const { return m_effectDelay <= m_elapsed; }

    ShrinkEffect m_effect;
    float m_effectDelay = 0.0f;
    double m_elapsed = 0.0;
};

/// Drawn under a zoom that its owner animates.
class CMenuStaticWithZoom : public CMenuStatic
{
public:
    void SetZoom(float zoom, Engine::CVector2 center);

    void Draw(Context& context) override;

private:
    float m_zoom = 1.0f;
    Engine::CVector2 m_zoomCenter;
};

/// A panel: the nine frames of its sprite stretched over its rectangle.
class CMenuStaticResizable : public CMenuStatic
{
public:
    void Draw(Context& context) override;
};
