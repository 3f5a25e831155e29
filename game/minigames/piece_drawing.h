#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/draw_list.h"

class CPlaceObjectNode;
class CPlaceSpriteNode;

/// A list that draws inside the rectangle only, or everywhere when that is empty. What was queued before is flushed.
Engine::Graphics::CDrawList MakeClippedList(Engine::Graphics::CGraphics& graphics, const Engine::CRect& clip);
/// The same, except that an empty rectangle lets nothing through.
Engine::Graphics::CDrawList MakeStrictlyClippedList(Engine::Graphics::CGraphics& graphics, const Engine::CRect& clip);

/// An object's sprite, smooth and at the object's size, but centred on another point. Chain what else differs:
/// `list.Draw(PieceAt(card, center).Rotated(angle).Colored(tint))`.
Engine::Graphics::DrawItem PieceAt(const CPlaceSpriteNode& object, Engine::CVector2 center);

/// The sprite of an object that has one to draw; null for another kind, or for a sprite object without a picture.
const CPlaceSpriteNode* AsDrawableSprite(const CPlaceObjectNode& object);
