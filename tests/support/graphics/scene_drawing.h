#pragma once

#include "engine/graphics/hardware_texture.h"
#include "engine/graphics/vertex_buffer.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/graphics/test_graphics.h"

#include <cstring>

namespace Testing
{
struct Vertex
{
    float x, y, z = 0;
    uint32_t color = kWhite;
    float u = 0, v = 0;
};

inline auto MakeVertices(Engine::Graphics::CGraphics& graphics, const std::vector<Vertex>& vertices)
{
    const auto buffer = graphics.CreateVertexBuffer(static_cast<int>(vertices.size()), sizeof(Vertex),
                                                    Engine::Graphics::VertexFormat::Textured, false);
    std::memcpy(buffer->Lock(0, buffer->GetByteSize(), true), vertices.data(), vertices.size() * sizeof(Vertex));
    buffer->Unlock();
    return buffer;
}

/// Stretches the whole of the bound texture over the rectangle. The quad runs clockwise on the screen.
inline void DrawQuad(Engine::Graphics::CGraphics& graphics, const Engine::CRectF& rect, uint32_t color = kWhite,
                     float z = 0)
{
    if (!graphics.AreColorsInEngineOrder())
        color = Engine::SwapRedBlue(color);
    const auto vertices = MakeVertices(graphics, {{rect.left, rect.top, z, color, 0, 0},
                                                  {rect.right, rect.top, z, color, 1, 0},
                                                  {rect.right, rect.bottom, z, color, 1, 1},
                                                  {rect.left, rect.bottom, z, color, 0, 1}});
    graphics.gDrawPrimitive(Engine::Graphics::Primitive::Quads, *vertices, 0, 1);
}

/// Red and green above blue and white.
inline auto FourColors()
{
    return MakeBitmap(2, 2, {kRed, kGreen, kBlue, kWhite});
}

/// FourColors, enlarged to a square.
inline Picture FourColorPicture(int size)
{
    const int half = size / 2;
    Picture picture(size, size, kWhite);
    FillRect(picture, {0, 0, half, half}, kRed);
    FillRect(picture, {half, 0, size, half}, kGreen);
    FillRect(picture, {0, half, half, size}, kBlue);
    return picture;
}
} // namespace Testing
