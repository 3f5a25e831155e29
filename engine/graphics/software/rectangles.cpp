#include "engine/graphics/software/rasterizer.h"
#include "engine/graphics/software/spans.h"

namespace Engine::Graphics::SoftwareRasterizer
{
namespace
{
/// The pixels that a rectangle covers along one axis.
struct Coverage
{
    Coverage(float from, float to, int targetSize)
    {
        if (!std::isfinite(from) || !std::isfinite(to) || to <= from)
            return;
        const int64_t unclipped = RoundEdge(from);
        first = static_cast<int>(std::clamp<int64_t>(unclipped, 0, targetSize));
        count = static_cast<int>(std::clamp<int64_t>(RoundEdge(to), 0, targetSize)) - first;
        skipped = first - unclipped;
        toFirstCenter = static_cast<double>(unclipped) + 0.5 - from;
    }

    int first = 0;
    int count = 0;
    /// How many were clipped off before the first.
    int64_t skipped = 0;
    /// From the edge to the centre of the first pixel before clipping.
    double toFirstCenter = 0;
};

/// A texture coordinate at the first pixel drawn, and its growth from pixel to pixel.
struct Walk
{
    int64_t position;
    int64_t step;

    int64_t NextTexel(int textureSize)
    {
        const int64_t texel = position >> kTexelShift;
        position += step;
        return std::clamp<int64_t>(texel, 0, textureSize - 1);
    }
};

Walk WalkOneToOne(const Coverage& pixels, int32_t from)
{
    return {FloatToInt(pixels.toFirstCenter * kOneTexel + from) + pixels.skipped * kOneTexel, kOneTexel};
}

Walk WalkStretched(const Coverage& pixels, double extent, double from, double to)
{
    const int64_t step = FloatToInt((to - from) / extent);
    return {FloatToInt(from + (to - from) * pixels.toFirstCenter / extent) + pixels.skipped * step, step};
}

bool IsThinnerThanFixedPoint(double from, double to)
{
    return std::trunc(from * kOneTexel) >= std::trunc(to * kOneTexel);
}

void DrawTextured(const Target& target, const Texture& texture, const Coverage& columns, const Coverage& rows,
                  Walk across, Walk down, BlendMode mode, uint32_t color)
{
    const SpanBlender blend = FindSpanBlender(mode, color);
    const int64_t firstTexel = across.position >> kTexelShift;
    const bool sideBySide = across.step == kOneTexel && firstTexel >= 0 && firstTexel + columns.count <= texture.width;
    for (int y = rows.first; y < rows.first + rows.count; ++y)
    {
        uint32_t* pixels = target.Row(y) + columns.first;
        const uint32_t* texels = texture.Row(down.NextTexel(texture.height));
        if (sideBySide)
            blend(pixels, texels + firstTexel, columns.count, color);
        else
            BlendGathered(blend, pixels, columns.count, color, [texels, across, width = texture.width]() mutable {
                return texels[across.NextTexel(width)];
            });
    }
}
} // namespace

void FillRect(const Target& target, const CRectF& rect, BlendMode mode, uint32_t color)
{
    const Coverage columns(rect.left, rect.right, target.width);
    const Coverage rows(rect.top, rect.bottom, target.height);
    const SpanBlender blend = FindSpanBlender(mode, kNoModulation);

    std::array<uint32_t, 256> source;
    source.fill(color);
    constexpr int kSourceSize = source.size();
    for (int y = rows.first; y < rows.first + rows.count; ++y)
        for (int done = 0; done < columns.count; done += kSourceSize)
            blend(target.Row(y) + columns.first + done, source.data(), std::min(columns.count - done, kSourceSize),
                  kNoModulation);
}

void BlitRect(const Target& target, const Texture& texture, const CRectF& rect, TexelPoint topLeft, BlendMode mode,
              uint32_t color)
{
    const Coverage columns(rect.left, rect.right, target.width);
    const Coverage rows(rect.top, rect.bottom, target.height);
    if (columns.count > 0 && rows.count > 0)
        DrawTextured(target, texture, columns, rows, WalkOneToOne(columns, topLeft.u), WalkOneToOne(rows, topLeft.v),
                     mode, color);
}

void StretchRect(const Target& target, const Texture& texture, const CRectF& rect, TexelPoint topLeft,
                 TexelPoint bottomRight, BlendMode mode, uint32_t color)
{
    const Coverage columns(rect.left, rect.right, target.width);
    const Coverage rows(rect.top, rect.bottom, target.height);
    if (columns.count <= 0 || rows.count <= 0 || IsThinnerThanFixedPoint(rect.left, rect.right) ||
        IsThinnerThanFixedPoint(rect.top, rect.bottom))
        return;
    const Walk across = WalkStretched(columns, double{rect.right} - rect.left, topLeft.u, bottomRight.u);
    const Walk down = WalkStretched(rows, double{rect.bottom} - rect.top, topLeft.v, bottomRight.v);
    DrawTextured(target, texture, columns, rows, across, down, mode, color);
}
} // namespace Engine::Graphics::SoftwareRasterizer
