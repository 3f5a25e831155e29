#pragma once

#include "engine/graphics/memory_buffers.h"
#include "engine/graphics/software/rasterizer.h"

#include <optional>

namespace Engine::Graphics::SoftwareRasterizer
{
struct DrawState
{
    Target target;
    std::optional<Texture> texture;
    BlendMode mode = BlendMode::Copy;
};

/// Sends each primitive to the cheapest routine that can draw it; positions are pixels of the target, and a primitive
/// has the colour of its first vertex. Points and lines are not drawn. Without a texture only upright rectangles are,
/// and the first other shape ends the call. A primitive that reaches beyond a buffer is left out.
void DrawPrimitives(const DrawState& state, Primitive kind, const CMemoryVertexBuffer& vertices, int first, int count,
                    CIndexBuffer* indices);
} // namespace Engine::Graphics::SoftwareRasterizer
