#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/text_object.h"

/// Queues a horizontal bar, centred vertically in the rectangle, from three frames: left end, middle and right end.
/// A rectangle too narrow for both ends is widened. Nothing is drawn in a transparent colour.
void DrawThreeSliceBar(Engine::Graphics::CDrawList& list, Engine::CRect rect, const Engine::CColor& color,
                       const Engine::Graphics::CDrawParams& sprite, int firstFrame = 0);

/// The size of a text that is not wrapped.
Engine::CVector2 MeasureTextSize(Engine::Graphics::CGraphics& graphics,
                                 const Engine::CRefPointer<Engine::Graphics::CFont>& font, std::string_view text);

/// Puts every running particle effect of the application under a drawing transform.
void SetParticleTransform(Engine::Graphics::CGraphics& graphics, const Engine::CMatrix23& transform);

/// Replaces the 2D drawing transform for a scope. Whatever is drawn under it must be flushed inside.
class ScopedTransform
{
public:
    ScopedTransform(Engine::Graphics::CGraphics& graphics, const Engine::CMatrix23& transform);
    ScopedTransform(const ScopedTransform&) = delete;
    ~ScopedTransform();

private:
    Engine::Graphics::CGraphics& m_graphics;
    Engine::CMatrix23 m_saved;
};

/// The same for the alpha of all drawing, which is kept within 0 and 1.
class ScopedDrawAlpha
{
public:
    ScopedDrawAlpha(Engine::Graphics::CGraphics& graphics, float alpha);
    ScopedDrawAlpha(const ScopedDrawAlpha&) = delete;
    ~ScopedDrawAlpha();

private:
    Engine::Graphics::CGraphics& m_graphics;
    float m_saved;
};
