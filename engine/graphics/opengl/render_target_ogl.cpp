#include "engine/graphics/opengl/render_target_ogl.h"

#include "engine/graphics/opengl/graphics_ogl.h"
#include "engine/graphics/opengl/texture_format_ogl.h"

namespace Engine::Graphics
{
CRenderTarget_OGL::CRenderTarget_OGL(CGraphics_OGL& owner) : CRenderTarget(owner) {}

CGraphics_OGL& CRenderTarget_OGL::Driver() const
{
    return static_cast<CGraphics_OGL&>(*GetOwner());
}

CRenderTarget_OGL& CRenderTarget_OGL::CurrentTarget() const
{
    return static_cast<CRenderTarget_OGL&>(*Driver().GetRenderTarget());
}

void CRenderTarget_OGL::Invalidate(bool contextGone)
{
    if (m_framebuffer != 0 && !contextGone)
        Driver().GetExtensions().deleteFramebuffers(1, &m_framebuffer);
    m_framebuffer = 0;
    if (HasTexture())
        Driver().GetStages().Delete(m_texture, contextGone);
}

void CRenderTarget_OGL::Restore()
{
    if (!GetFormat() || HasTexture() || !GetOwner() || !Driver().HasContext())
        return;
    CreateTexture();
    if (Driver().GetExtensions().HasFramebuffers())
        CreateFramebuffer();
    if (&CurrentTarget() == this)
        ApplyViewport();
}

void CRenderTarget_OGL::CreateTexture()
{
    glGenTextures(1, &m_texture.name);
    Driver().GetStages().BindForEditing(m_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);

    const TextureFormat_OGL::Codes& codes = TextureFormat_OGL::CodesOf(*GetFormat());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, codes.internalFormat, GetTextureSize(), GetTextureSize(), 0, codes.format,
                 codes.type, m_savedPixels.empty() ? nullptr : m_savedPixels.data());
}

void CRenderTarget_OGL::CreateFramebuffer()
{
    const GlExtensions& gl = Driver().GetExtensions();
    gl.genFramebuffers(1, &m_framebuffer);
    BindFramebuffer();
    gl.framebufferTexture2D(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, m_texture.name, 0);
    CurrentTarget().BindFramebuffer();
}

void CRenderTarget_OGL::SaveImage()
{
    if (!HasTexture())
        return;
    m_savedPixels.resize(GetFormat()->GetPixelFormat().DataSize(GetTextureSize(), GetTextureSize()));
    Driver().GetStages().BindForEditing(m_texture);
    const TextureFormat_OGL::Codes& codes = TextureFormat_OGL::CodesOf(*GetFormat());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, codes.format, codes.type, m_savedPixels.data());
}

void CRenderTarget_OGL::CopyFromBackBuffer()
{
    if (!HasTexture())
        return;
    Driver().GetStages().BindForEditing(m_texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, GetCornerY(), GetWidth(), GetHeight());
}

void CRenderTarget_OGL::SetActive()
{
    if (Driver().GetExtensions().HasFramebuffers())
        BindFramebuffer();
    else
        CurrentTarget().CopyFromBackBuffer();
    ApplyViewport();
}

void CRenderTarget_OGL::BindFramebuffer() const
{
    const GlExtensions& gl = Driver().GetExtensions();
    if (gl.HasFramebuffers())
        gl.bindFramebuffer(GL_FRAMEBUFFER_EXT, m_framebuffer);
}

void CRenderTarget_OGL::ApplyViewport()
{
    if (HasTexture())
        glViewport(0, m_framebuffer != 0 ? 0 : GetCornerY(), GetWidth(), GetHeight());
    else
        Driver().ResetViewport();
}

int CRenderTarget_OGL::GetCornerY() const
{
    return Driver().GetMode().backBufferHeight - GetHeight();
}
} // namespace Engine::Graphics
