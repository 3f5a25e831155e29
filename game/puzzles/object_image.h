#pragma once

namespace Engine::Graphics
{
class CDrawParams;
}

class CPlaceObjectNode;

/// Null for an object that is no sprite, and for a sprite that only marks a rectangle.
const Engine::Graphics::CDrawParams* FindImage(const CPlaceObjectNode& object);
/// Throws Engine::CException, naming such an object.
const Engine::Graphics::CDrawParams& GetImage(const CPlaceObjectNode& object);
