#pragma once

#include <cstdint>

// All pixels and colours of the rasteriser have blue in the lowest byte, then green, red and alpha.

namespace Engine::Graphics::SoftwareRasterizer
{
/// What becomes of a byte d of the target under the byte s of a source whose alpha is A. Sums stop at 255.
enum class BlendMode
{
    /// s
    Copy,
    /// d + s
    Add,
    /// s + d * (256 - A) / 256
    Premultiplied,
    /// d + (s - d) * (A + 1) / 256; see BlendPath::Tables.
    Alpha,
    /// d + s * (A + 1) / 256
    AddAlpha,
};

enum class BlendPath
{
    /// For processors without MMX. Alpha blending rounds its two terms separately and leaves A in the alpha byte.
    Tables,
    /// These two give the same bytes.
    Portable,
    Avx2,
};

/// Any other colour c first turns each byte t of the source into t * (c + 1) / 256.
inline constexpr std::uint32_t kNoModulation = 0xFFFFFFFF;

/// Blends a run of source pixels into as many of the target. The two must not overlap.
using SpanBlender = void (*)(std::uint32_t* target, const std::uint32_t* source, int count, std::uint32_t color);

/// By what CCpuInfo::Instance says at this moment.
BlendPath ChooseBlendPath();
/// The loop for one mode, with or without modulation as the colour asks. The processor must be able to run the path.
SpanBlender FindSpanBlender(BlendMode mode, std::uint32_t color, BlendPath path = ChooseBlendPath());
} // namespace Engine::Graphics::SoftwareRasterizer
