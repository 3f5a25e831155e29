#include "engine/graphics/opengl/client_arrays.h"

#include "engine/graphics/vertex_layout.h"

namespace Engine::Graphics
{
namespace
{
constexpr uint32_t TexCoordFlag(int stage)
{
    return VertexFormat::TexCoord0 << stage;
}

const std::byte* FindElement(const CMemoryVertexBuffer& vertices, uint32_t flag)
{
    return vertices.GetVertices() + VertexElementOffset(vertices.GetFormat(), flag);
}
} // namespace

ScopedClientArrays::ScopedClientArrays(const CMemoryVertexBuffer& vertices, const GlExtensions& extensions,
                                       const CTextureStages& stages)
    : m_extensions(extensions), m_used(vertices.GetFormat())
{
    if (!extensions.secondaryColorPointer)
        m_used &= ~VertexFormat::SecondColor;
    for (int stage = 0; stage < kTextureStageCount; ++stage)
    {
        if (!stages.IsTexturing(stage) || (stage > 0 && !extensions.clientActiveTexture))
            m_used &= ~TexCoordFlag(stage);
    }
    SwitchArrays(glEnableClientState);
    SetPointers(vertices);
}

ScopedClientArrays::~ScopedClientArrays()
{
    SwitchArrays(glDisableClientState);
}

void ScopedClientArrays::SwitchArrays(void (*switchArray)(GLenum)) const
{
    if (m_used & VertexFormat::Position)
        switchArray(GL_VERTEX_ARRAY);
    if (m_used & VertexFormat::Normal)
        switchArray(GL_NORMAL_ARRAY);
    if (m_used & VertexFormat::Color)
        switchArray(GL_COLOR_ARRAY);
    if (m_used & VertexFormat::SecondColor)
        switchArray(GL_SECONDARY_COLOR_ARRAY_EXT);
    for (int stage = kTextureStageCount - 1; stage >= 0; --stage)
    {
        if (m_used & TexCoordFlag(stage))
        {
            SelectTexCoordArray(stage);
            switchArray(GL_TEXTURE_COORD_ARRAY);
        }
    }
}

void ScopedClientArrays::SetPointers(const CMemoryVertexBuffer& vertices) const
{
    const GLsizei stride = vertices.GetStride();
    if (m_used & VertexFormat::Position)
        glVertexPointer(3, GL_FLOAT, stride, FindElement(vertices, VertexFormat::Position));
    if (m_used & VertexFormat::Normal)
        glNormalPointer(GL_FLOAT, stride, FindElement(vertices, VertexFormat::Normal));
    if (m_used & VertexFormat::Color)
        glColorPointer(4, GL_UNSIGNED_BYTE, stride, FindElement(vertices, VertexFormat::Color));
    // OpenGL's second colour has no alpha, and drivers may refuse four components.
    if (m_used & VertexFormat::SecondColor)
        m_extensions.secondaryColorPointer(3, GL_UNSIGNED_BYTE, stride,
                                           FindElement(vertices, VertexFormat::SecondColor));
    for (int stage = 0; stage < kTextureStageCount; ++stage)
    {
        if (m_used & TexCoordFlag(stage))
        {
            SelectTexCoordArray(stage);
            glTexCoordPointer(2, GL_FLOAT, stride, FindElement(vertices, TexCoordFlag(stage)));
        }
    }
}

void ScopedClientArrays::SelectTexCoordArray(int stage) const
{
    if (m_extensions.clientActiveTexture)
        m_extensions.clientActiveTexture(GL_TEXTURE0_ARB + stage);
}
} // namespace Engine::Graphics
