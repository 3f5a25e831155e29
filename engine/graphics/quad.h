#pragma once

#include "engine/graphics/draw_item.h"

#include <array>

namespace Engine::Graphics
{

class CGraphics;

/// The vertex of all 2D drawing. The colour is in the driver's channel order.
struct QuadVertex
{
    float x = 0;
    float y = 0;
    float z = 0;
    std::uint32_t color = 0;
    float u = 0;
    float v = 0;
};

/// Top left, top right, bottom right, bottom left.
using Quad = std::array<QuadVertex, 4>;

/// Turns colours into vertex colours: scaled by the draw alpha and in the driver's channel order.
class VertexColorizer
{
public:
    explicit VertexColorizer(const CGraphics& graphics);

    std::uint32_t operator()(PackedColor color) const
    {
        if (m_swapRedAndBlue)
            color = SwapRedBlue(color);
        return WithAlpha(color, static_cast<std::uint8_t>(Engine::AlphaOf(color) * m_alphaFactor / kFullAlphaFactor));
    }

private:
    static constexpr std::uint32_t kFullAlphaFactor = 256;

    std::uint32_t m_alphaFactor;
    bool m_swapRedAndBlue;
};

} // namespace Engine::Graphics
