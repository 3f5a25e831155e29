#pragma once

#include <cstdint>

namespace Engine::Graphics::Pvrtc
{

/// Decodes PixelFormat::DataSize bytes of blocks into packed rows of the default format.
/// False when a side is not a power of two.
bool Decode(const uint8_t* blocks, bool fourBits, int width, int height, uint8_t* pixels);

} // namespace Engine::Graphics::Pvrtc
