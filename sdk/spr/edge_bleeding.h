#pragma once

#include "engine/image/bitmap_data.h"

namespace SprSDK
{

/// Spreads the colours of the visible pixels, ring by ring, over the transparent ones, which stay transparent.
/// PVRTC blends colours across blocks, so what hides under alpha 0 would otherwise darken the edges.
void BleedEdgeColors(Engine::Graphics::CBitmapData& page);

} // namespace SprSDK
