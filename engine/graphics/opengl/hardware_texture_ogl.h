#pragma once

#include "engine/graphics/hardware_texture.h"
#include "engine/graphics/opengl/texture_stages.h"

namespace Engine::Graphics
{
class CGraphics_OGL;

/// A texture whose sides are powers of two; a bitmap of another size is resampled to fill it.
class CHardwareTexture_OGL final : public CHardwareTexture
{
public:
    explicit CHardwareTexture_OGL(CGraphics_OGL& owner);
    ~CHardwareTexture_OGL() override { Invalidate(false); }

    void Invalidate(bool contextGone) override;
    void Restore() override;
    bool IsCreated() const override { return m_texture.name != 0; }
    void UpdateRect(const CRect& rect) override;

    GlTextureObject& GetTextureObject() { return m_texture; }

private:
    CGraphics_OGL& Driver() const;
    void UploadWithMipmaps(const CBitmapData& picture);
    /// A picture without pixels only reserves the texture.
    void Upload(const CBitmapData& picture, const PixelFormat& wanted);

    GlTextureObject m_texture;
    CPoint m_textureSize;
};
} // namespace Engine::Graphics
