#pragma once

#include "engine/geometry/vector.h"
#include "engine/graphics/draw_item.h"

namespace Engine::Graphics
{
class CDrawList;
class CDrawParams;
} // namespace Engine::Graphics

class CPlaceObjectNode;

/// Null for an object that is no sprite, and for a sprite that only marks a rectangle.
const Engine::Graphics::CDrawParams* FindImage(const CPlaceObjectNode& object);
/// Throws Engine::CException, naming such an object.
const Engine::Graphics::CDrawParams& GetImage(const CPlaceObjectNode& object);
/// Queues its image, if it has one, centred on a point. The scale is the frame's size over the object's.
void DrawImage(const CPlaceObjectNode& object, Engine::Graphics::CDrawList& list, Engine::CVector2 center, float angle,
               float alpha);
/// The same in a colour that multiplies the image's, smoothed, and with further drawing flags.
void DrawTintedImage(const CPlaceObjectNode& object, Engine::Graphics::CDrawList& list, Engine::CVector2 center,
                     float angle, Engine::Graphics::PackedColor color, Engine::Graphics::DrawFlags flags = 0);
