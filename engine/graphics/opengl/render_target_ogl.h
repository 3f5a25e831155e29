#pragma once

#include "engine/graphics/opengl/texture_stages.h"
#include "engine/graphics/render_target.h"

#include <vector>

namespace Engine::Graphics
{
class CGraphics_OGL;

/// A texture behind a frame buffer object. Where OpenGL has none, the picture is drawn into the back buffer's top-left
/// corner and copied when the target stops being current. The default target has neither texture nor frame buffer.
class CRenderTarget_OGL final : public CRenderTarget
{
public:
    explicit CRenderTarget_OGL(CGraphics_OGL& owner);
    ~CRenderTarget_OGL() override { Invalidate(false); }

    void Invalidate(bool contextGone) override;
    void Restore() override;
    void SaveImage() override;
    void CopyFromBackBuffer() override;

    /// Directs drawing here, away from the driver's current target.
    void SetActive();
    /// Binds the frame buffer, if OpenGL has them, and nothing else.
    void BindFramebuffer() const;
    GlTextureObject& GetTextureObject() { return m_texture; }

private:
    CGraphics_OGL& Driver() const;
    CRenderTarget_OGL& CurrentTarget() const;
    bool HasTexture() const { return m_texture.name != 0; }
    void CreateTexture();
    void CreateFramebuffer();
    void ApplyViewport();
    /// OpenGL's y of the back buffer's top-left block of this target's size.
    int GetCornerY() const;

    GlTextureObject m_texture;
    GLuint m_framebuffer = 0;
    std::vector<uint8_t> m_savedPixels;
};
} // namespace Engine::Graphics
