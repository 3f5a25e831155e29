#pragma once

#include <cstdint>

/// The versions of the sprite set chunk at which the layout of a ".spr" file changed.
namespace SprSDK::FormatVersion
{

/// Sprites and frames have chunk headers.
inline constexpr uint32_t kWithRecordChunks = 0x1016;
/// The compressed images follow the sprites, instead of lying in their headers.
inline constexpr uint32_t kWithImagesAtEnd = 0x101A;
/// The stored whole-frames flag can be trusted.
inline constexpr uint32_t kWithWholeFramesFlag = 0x101B;

} // namespace SprSDK::FormatVersion
