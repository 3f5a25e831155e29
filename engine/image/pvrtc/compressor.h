#pragma once

#include "engine/image/bitmap_data.h"

#include <vector>

namespace Engine::Graphics::Pvrtc
{

/// The blocks for a picture of the default format, or nothing unless it is square with a side that is a power of two
/// from one block to 2048. Slow: meant for making content. Keeps no state, so threads need not take turns.
std::vector<uint8_t> Compress(const CBitmapData& image, bool fourBits);

} // namespace Engine::Graphics::Pvrtc
