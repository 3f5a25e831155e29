#pragma once

#include "engine/graphics/memory_buffers.h"
#include "engine/graphics/opengl/texture_stages.h"

namespace Engine::Graphics
{
/// Points OpenGL's arrays at the elements of a vertex buffer for as long as it lives. Texture coordinates are left out
/// for stages without a texture.
class ScopedClientArrays
{
public:
    ScopedClientArrays(const CMemoryVertexBuffer& vertices, const GlExtensions& extensions,
                       const CTextureStages& stages);
    ~ScopedClientArrays();
    ScopedClientArrays(const ScopedClientArrays&) = delete;
    ScopedClientArrays& operator=(const ScopedClientArrays&) = delete;

private:
    void SwitchArrays(void (*switchArray)(GLenum)) const;
    void SetPointers(const CMemoryVertexBuffer& vertices) const;
    void SelectTexCoordArray(int stage) const;

    const GlExtensions& m_extensions;
    /// The VertexFormat flags of the arrays in use.
    uint32_t m_used;
};
} // namespace Engine::Graphics
