#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/text_object.h"

#include <functional>

namespace Engine::Controls
{
class CBaseControl;
class CControlsDrawContext;
} // namespace Engine::Controls

/// The colour with its alpha multiplied by the factor.
uint32_t MultiplyAlpha(uint32_t color, float factor);

/// The sprite of the place object that a control was built from, or null.
Engine::Graphics::CDrawParams* GetControlSprite(const Engine::Controls::CBaseControl& control);

/// 0 x 0 for a frame that the sprite lacks.
Engine::CPoint GetSpriteFrameSize(const Engine::Graphics::CDrawParams& sprite, int frame);

/// Stretches three consecutive frames (left end, middle, right end) over the width of the rectangle.
void DrawThreePart(const Engine::Graphics::CDrawParams& sprite, Engine::Graphics::CDrawList& list, int firstFrame,
                   uint32_t color, const Engine::CRect& rect);

/// Lays the control's text out in the box in its font, lets `shape` move the glyphs, and draws them. Draws nothing
/// without a font.
void DrawControlText(Engine::Controls::CControlsDrawContext& context, const Engine::Controls::CBaseControl& control,
                     const Engine::CRectF& box, Engine::Graphics::TextFlags flags, uint32_t color,
                     const std::function<void(std::vector<Engine::Graphics::TextGlyph>& glyphs)>& shape);

/// Stretches three rows of three frames over the rectangle.
void DrawNinePart(const Engine::Graphics::CDrawParams& sprite, const Engine::CRect& rect,
                  Engine::Graphics::CDrawList& list);
