#include "engine/graphics/quad_clipping.h"

#include <algorithm>

namespace Engine::Graphics
{
namespace
{

/// The half plane in which `sign` x (coordinate - limit) is not negative.
struct Edge
{
    float QuadVertex::*coordinate;
    float limit;
    float sign;

    bool Keeps(const QuadVertex& vertex) const { return sign * (vertex.*coordinate - limit) >= 0; }
};

std::uint32_t MixColors(std::uint32_t from, std::uint32_t to, float fraction)
{
    const int weight = ChannelToByte(fraction);
    const auto mix = [&](auto channelOf) {
        return static_cast<std::uint8_t>(channelOf(from) + (channelOf(to) - channelOf(from)) * weight / 256);
    };
    return PackRGBA(mix(Engine::RedOf), mix(Engine::GreenOf), mix(Engine::BlueOf), mix(Engine::AlphaOf));
}

// Always from the kept end, so that two triangles agree on the point where their shared side is cut.
QuadVertex Cut(const QuadVertex& kept, const QuadVertex& lost, const Edge& edge)
{
    const float fraction = (edge.limit - kept.*edge.coordinate) / (lost.*edge.coordinate - kept.*edge.coordinate);
    QuadVertex cut = kept;
    for (const auto field : {&QuadVertex::x, &QuadVertex::y, &QuadVertex::u, &QuadVertex::v})
        cut.*field += (lost.*field - kept.*field) * fraction;
    cut.*edge.coordinate = edge.limit;
    cut.color = MixColors(kept.color, lost.color, fraction);
    return cut;
}

void ClipTriangle(std::array<QuadVertex, 3> corners, std::span<const Edge> edges, std::vector<QuadVertex>& triangles)
{
    if (edges.empty())
    {
        triangles.insert(triangles.end(), corners.begin(), corners.end());
        return;
    }
    const Edge& edge = edges.front();
    const auto rest = edges.subspan(1);
    const auto keptCount = std::ranges::count_if(corners, [&](const QuadVertex& corner) { return edge.Keeps(corner); });
    if (keptCount == 0)
        return;
    if (keptCount == 3)
        return ClipTriangle(corners, rest, triangles);

    const auto lone =
        std::ranges::find_if(corners, [&](const QuadVertex& corner) { return edge.Keeps(corner) == (keptCount == 1); });
    std::ranges::rotate(corners, lone);
    const auto& [a, b, c] = corners;
    if (keptCount == 1)
        return ClipTriangle({a, Cut(a, b, edge), Cut(a, c, edge)}, rest, triangles);
    ClipTriangle({Cut(b, a, edge), b, c}, rest, triangles);
    ClipTriangle({Cut(b, a, edge), c, Cut(c, a, edge)}, rest, triangles);
}

} // namespace

bool IsPlainRectangle(const Quad& quad)
{
    return quad[0].y == quad[1].y && quad[1].x == quad[2].x && quad[2].y == quad[3].y && quad[3].x == quad[0].x &&
           std::ranges::all_of(quad, [&](const QuadVertex& corner) { return corner.color == quad[0].color; });
}

std::optional<Quad> ClipRectangle(const Quad& quad, const CRectF& bounds)
{
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad;
    Quad clipped = quad;
    for (QuadVertex& corner : clipped)
    {
        const float x = std::clamp(corner.x, bounds.left, bounds.right);
        const float y = std::clamp(corner.y, bounds.top, bounds.bottom);
        const float across = x == corner.x ? 0 : (x - corner.x) / (topRight.x - topLeft.x);
        const float down = y == corner.y ? 0 : (y - corner.y) / (bottomLeft.y - topLeft.y);
        corner.x = x;
        corner.y = y;
        corner.u += across * (topRight.u - topLeft.u) + down * (bottomLeft.u - topLeft.u);
        corner.v += across * (topRight.v - topLeft.v) + down * (bottomLeft.v - topLeft.v);
    }
    return CRectF::FromQuad(clipped.data()).IsEmpty() ? std::nullopt : std::optional(clipped);
}

void ClipToTriangles(const Quad& quad, const CRectF& bounds, std::vector<QuadVertex>& triangles)
{
    const Edge edges[] = {{&QuadVertex::x, bounds.left, 1},
                          {&QuadVertex::x, bounds.right, -1},
                          {&QuadVertex::y, bounds.top, 1},
                          {&QuadVertex::y, bounds.bottom, -1}};
    triangles.clear();
    ClipTriangle({quad[0], quad[1], quad[2]}, edges, triangles);
    ClipTriangle({quad[0], quad[2], quad[3]}, edges, triangles);
}

} // namespace Engine::Graphics
