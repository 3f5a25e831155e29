#include "engine/graphics/software/rasterizer.h"
#include "engine/graphics/software/spans.h"

#include <utility>

namespace Engine::Graphics::SoftwareRasterizer
{
namespace
{
class Edge
{
public:
    Edge(const TriangleVertex& top, const TriangleVertex& bottom)
        : m_top(top), m_extent{bottom.x - top.x, bottom.y - top.y, bottom.u - top.u, bottom.v - top.v},
          m_inverseHeight(m_extent.y != 0 ? 1 / m_extent.y : 0)
    {
    }

    TriangleVertex At(float y) const
    {
        const auto share = static_cast<float>((double{y} - m_top.y) * m_inverseHeight);
        const auto along = [share](double start, double extent) { return static_cast<float>(start + share * extent); };
        return {along(m_top.x, m_extent.x), y, along(m_top.u, m_extent.u), along(m_top.v, m_extent.v)};
    }

private:
    TriangleVertex m_top;
    TriangleVertex m_extent;
    float m_inverseHeight;
};

/// One texture coordinate along a span, in fixed point.
struct Coordinate
{
    /// `toFirstCenter` is the share of the span's width that lies before the centre of its first pixel.
    Coordinate(double atLeft, double atRight, double width, double toFirstCenter, int textureSize)
        : position(FloatToInt(atLeft + (atRight - atLeft) * toFirstCenter)),
          step(FloatToInt((atRight - atLeft) / width)), low(std::max(0, FloatToInt(std::min(atLeft, atRight)))),
          high(std::min<int64_t>(int64_t{textureSize} * kOneTexel - 1, FloatToInt(std::max(atLeft, atRight))))
    {
    }

    bool IsInside(int64_t pixel) const
    {
        const int64_t value = position + pixel * step;
        return value >= low && value <= high;
    }

    int64_t position;
    int64_t step;
    /// Within both the texture and the values at the span's ends.
    int64_t low;
    int64_t high;
};

void DrawSpan(const Target& target, const Texture& texture, int64_t y, const TriangleVertex& left,
              const TriangleVertex& right, SpanBlender blend, uint32_t color)
{
    const int64_t origin = RoundEdge(left.x);
    int64_t first = std::max<int64_t>(origin, 0);
    int64_t end = std::min<int64_t>(RoundEdge(right.x), target.width);
    if (first >= end)
        return;

    const double width = double{right.x} - left.x;
    const double toFirstCenter = (static_cast<double>(origin) + 0.5 - left.x) / width;
    const Coordinate u(left.u, right.u, width, toFirstCenter, texture.width);
    const Coordinate v(left.v, right.v, width, toFirstCenter, texture.height);

    // With both ends inside the texture, the loop over the pixels needs no test.
    const auto isInside = [&](int64_t x) { return u.IsInside(x - origin) && v.IsInside(x - origin); };
    while (first < end && !isInside(first))
        ++first;
    while (first < end && !isInside(end - 1))
        --end;

    int64_t nextU = u.position + (first - origin) * u.step;
    int64_t nextV = v.position + (first - origin) * v.step;
    BlendGathered(blend, target.Row(y) + first, static_cast<int>(end - first), color, [&] {
        const uint32_t texel = texture.Row(nextV >> kTexelShift)[nextU >> kTexelShift];
        nextU += u.step;
        nextV += v.step;
        return texel;
    });
}

bool IsFinite(const TriangleVertex& vertex)
{
    return std::isfinite(vertex.x) && std::isfinite(vertex.y) && std::isfinite(vertex.u) && std::isfinite(vertex.v);
}

void SortByHeight(std::array<TriangleVertex, 3>& vertices)
{
    for (const auto& [upper, lower] : {std::pair(0, 1), std::pair(0, 2), std::pair(1, 2)})
    {
        if (vertices[lower].y < vertices[upper].y)
            std::swap(vertices[upper], vertices[lower]);
    }
}
} // namespace

void DrawTriangle(const Target& target, const Texture& texture, std::array<TriangleVertex, 3> vertices, BlendMode mode,
                  uint32_t color)
{
    for (TriangleVertex& vertex : vertices)
    {
        vertex.u *= kOneTexel;
        vertex.v *= kOneTexel;
    }
    if (!std::ranges::all_of(vertices, IsFinite))
        return;
    SortByHeight(vertices);

    const auto& [top, middle, bottom] = vertices;
    const Edge upper(top, middle);
    const Edge lower(middle, bottom);
    const Edge whole(top, bottom);
    const SpanBlender blend = FindSpanBlender(mode, color);
    const int64_t end = std::min<int64_t>(RoundEdge(bottom.y), target.height);
    for (int64_t y = std::max<int64_t>(RoundEdge(top.y), 0); y < end; ++y)
    {
        const float center = static_cast<float>(y) + 0.5f;
        TriangleVertex left = (center < middle.y ? upper : lower).At(center);
        TriangleVertex right = whole.At(center);
        if (right.x < left.x)
            std::swap(left, right);
        DrawSpan(target, texture, y, left, right, blend, color);
    }
}
} // namespace Engine::Graphics::SoftwareRasterizer
