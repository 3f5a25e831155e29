#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/software/span_blending.h"

#include <array>
#include <cstddef>

/// Draws into pixels in memory. A shape covers the pixels whose centres lie in it or on its left or top edge. Shapes
/// are clipped to the target, no texel outside the texture is read, and a shape that is not finite is dropped.
namespace Engine::Graphics::SoftwareRasterizer
{
/// Packed rows from top to bottom.
template <class Pixel>
struct Image
{
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;

    Pixel* Row(std::ptrdiff_t y) const { return pixels + y * width; }
};

using Target = Image<std::uint32_t>;
/// At least one texel.
using Texture = Image<const std::uint32_t>;

/// One texel in 16.16 fixed point.
inline constexpr int kTexelShift = 16;
inline constexpr int kOneTexel = 1 << kTexelShift;

/// A place on a texture, in fixed point.
struct TexelPoint
{
    std::int32_t u = 0;
    std::int32_t v = 0;
};

/// A position in pixels, and a place on the texture in texels.
struct TriangleVertex
{
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
};

void FillRect(const Target& target, const CRectF& rect, BlendMode mode, std::uint32_t color);
/// One texel to a pixel. Beyond the texture its edge is repeated, here and in StretchRect.
void BlitRect(const Target& target, const Texture& texture, const CRectF& rect, TexelPoint topLeft, BlendMode mode,
              std::uint32_t color);
void StretchRect(const Target& target, const Texture& texture, const CRectF& rect, TexelPoint topLeft,
                 TexelPoint bottomRight, BlendMode mode, std::uint32_t color);
/// The vertices may come in any order. Pixels that fall outside the texture are not drawn.
void DrawTriangle(const Target& target, const Texture& texture, std::array<TriangleVertex, 3> vertices, BlendMode mode,
                  std::uint32_t color);
} // namespace Engine::Graphics::SoftwareRasterizer
