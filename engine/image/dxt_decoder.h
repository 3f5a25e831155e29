#pragma once

#include "engine/image/pixel_format.h"

namespace Engine::Graphics::Dxt
{

inline constexpr int kBlockSide = 4;
inline constexpr int kBlockPixels = kBlockSide * kBlockSide;

constexpr size_t BlockBytes(DxtVariant variant)
{
    return variant == DxtVariant::DXT1 ? 8 : 16;
}
constexpr size_t BlocksAlong(int pixels)
{
    return (static_cast<size_t>(pixels) + kBlockSide - 1) / kBlockSide;
}
constexpr bool IsPremultiplied(DxtVariant variant)
{
    return variant == DxtVariant::DXT2 || variant == DxtVariant::DXT4;
}
constexpr bool HasExplicitAlpha(DxtVariant variant)
{
    return variant == DxtVariant::DXT2 || variant == DxtVariant::DXT3;
}

/// Decodes whole blocks into packed rows of the default format. Colours are not widened: a 5-bit 31 gives 248.
void Decode(const uint8_t* blocks, DxtVariant variant, int width, int height, uint8_t* pixels);

} // namespace Engine::Graphics::Dxt
