#include "engine/core/log.h"
#include "engine/graphics/opengl/client_arrays.h"
#include "engine/graphics/opengl/graphics_ogl.h"
#include "engine/graphics/opengl/hardware_texture_ogl.h"
#include "engine/graphics/opengl/render_target_ogl.h"
#include "platform/gl_context.h"

namespace Engine::Graphics
{
namespace
{
/// How primitives count in vertices.
struct PrimitiveLayout
{
    GLenum mode;
    int verticesEach;
    /// What the first primitive of a strip or a fan needs beyond the others.
    int extraVertices;
};

PrimitiveLayout LayoutOf(Primitive kind)
{
    switch (kind)
    {
    case Primitive::Points:
        return {GL_POINTS, 1, 0};
    case Primitive::Lines:
        return {GL_LINES, 2, 0};
    case Primitive::LineStrip:
        return {GL_LINE_STRIP, 1, 1};
    case Primitive::Triangles:
        return {GL_TRIANGLES, 3, 0};
    case Primitive::TriangleStrip:
        return {GL_TRIANGLE_STRIP, 1, 2};
    case Primitive::TriangleFan:
        return {GL_TRIANGLE_FAN, 1, 2};
    default:
        return {GL_QUADS, 4, 0};
    }
}
} // namespace

CRefPointer<CVertexBuffer> CGraphics_OGL::CreateVertexBuffer(int count, int stride, uint32_t format, bool dynamic)
{
    return MakeRef<CMemoryVertexBuffer>(*this, count, stride, format, dynamic);
}

CRefPointer<CIndexBuffer> CGraphics_OGL::CreateIndexBuffer(int count, IndexFormat format)
{
    return MakeRef<CMemoryIndexBuffer>(*this, count, format);
}

CRefPointer<CHardwareTexture> CGraphics_OGL::CreateHardwareTexture(const TextureDesc& desc)
{
    const auto texture = MakeRef<CHardwareTexture_OGL>(*this);
    if (texture->Create(desc))
        return texture;
    CLog::Instance().WriteLine("Engine::Graphics::CGraphics_OGL::CreateHardwareTexture() : FAILED");
    return nullptr;
}

CRefPointer<CRenderTarget> CGraphics_OGL::CreateRenderTarget(int width, int height, CRefPointer<TextureFormat> format)
{
    const auto target = MakeRef<CRenderTarget_OGL>(*this);
    target->Create(width, height, std::move(format));
    return target;
}

CRefPointer<CPixelShader> CGraphics_OGL::CreatePixelShader()
{
    CLog::Instance().WriteLine("Engine::Graphics::CPixelShader_OGL : FAILED : NOT IMPLEMENTED");
    return nullptr;
}

CRefPointer<CVertexShader> CGraphics_OGL::CreateVertexShader()
{
    CLog::Instance().WriteLine("Engine::Graphics::CVertexShader_OGL : FAILED : NOT IMPLEMENTED");
    return nullptr;
}

bool CGraphics_OGL::gBeginScene()
{
    m_frameReady = false;
    return true;
}

void CGraphics_OGL::gClear(uint32_t flags)
{
    ClearThroughDrawList(flags);
    const GLbitfield buffers = (flags & ClearFlag::Color ? GL_COLOR_BUFFER_BIT : 0) |
                               (flags & ClearFlag::Depth ? GL_DEPTH_BUFFER_BIT : 0) |
                               (flags & ClearFlag::Stencil ? GL_STENCIL_BUFFER_BIT : 0);
    if (buffers == 0)
        return;

    const CColor color = CColor::FromRGBA(GetClearColor().ToRGBA());
    glClearColor(color.r, color.g, color.b, color.a);

    // OpenGL clears only what it may write.
    GLboolean writesDepth = GL_TRUE;
    if (flags & ClearFlag::Depth)
        glGetBooleanv(GL_DEPTH_WRITEMASK, &writesDepth);
    if (!writesDepth)
        glDepthMask(GL_TRUE);
    glClear(buffers);
    if (!writesDepth)
        glDepthMask(GL_FALSE);
}

void CGraphics_OGL::gDrawPrimitive(Primitive kind, CVertexBuffer& vertices, int first, int count, CIndexBuffer* indices)
{
    ApplyRenderStates();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

    const PrimitiveLayout layout = LayoutOf(kind);
    const int firstVertex = first * layout.verticesEach;
    const int vertexCount = count * layout.verticesEach + layout.extraVertices;
    const ScopedClientArrays arrays(static_cast<CMemoryVertexBuffer&>(vertices), m_extensions, m_stages);
    if (!indices)
        return glDrawArrays(layout.mode, firstVertex, vertexCount);

    const GLenum indexType = indices->GetFormat() == IndexFormat::Bits16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    const std::byte* firstIndex =
        static_cast<const std::byte*>(indices->GetData()) + firstVertex * indices->GetIndexSize();
    glDrawElements(layout.mode, vertexCount, indexType, firstIndex);
}

void CGraphics_OGL::gEndScene()
{
    DrawBorderBars();
    m_frameReady = true;
}

void CGraphics_OGL::gFlipBuffers()
{
    if (m_frameReady)
        m_context->SwapBuffers();
}

void CGraphics_OGL::GetBackBufferBitmap(CBitmap& bitmap)
{
    const CRect& viewport = GetMode().viewport;
    CBitmapData picture(viewport.Width(), viewport.Height());
    m_defaultTarget->BindFramebuffer();
    glReadPixels(viewport.left, GetMode().backBufferHeight - viewport.bottom, picture.width, picture.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels.Bytes());
    m_currentTarget->BindFramebuffer();

    if (viewport.Size() != GetSize())
    {
        CBitmapData scaled;
        CBitmap::Resize(picture, GetWidth(), GetHeight(), scaled);
        picture = std::move(scaled);
    }
    bitmap.Assign(std::move(picture));
    bitmap.FlipVertical();
}

void CGraphics_OGL::SetRenderTarget(CRenderTarget* target)
{
    auto* next = target ? static_cast<CRenderTarget_OGL*>(target) : m_defaultTarget.Get();
    if (m_currentTarget == next)
        return;
    next->SetActive();
    m_currentTarget = next;
}

CRenderTarget* CGraphics_OGL::GetRenderTarget() const
{
    return m_currentTarget.Get();
}

CRenderTarget* CGraphics_OGL::GetDefaultRenderTarget() const
{
    return m_defaultTarget.Get();
}

void CGraphics_OGL::gSetViewport(int x, int y, int width, int height)
{
    glViewport(x, y, width, height);
}
} // namespace Engine::Graphics
