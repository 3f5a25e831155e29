#pragma once

#include "engine/graphics/hardware_texture.h"
#include "engine/graphics/software/rasterizer.h"

namespace Engine::Graphics
{
/// A copy of the bitmap, of any size, in the back buffer's byte order. While the source has no pixels it has none.
class CHardwareTexture_SFTW final : public CHardwareTexture
{
public:
    using CHardwareTexture::CHardwareTexture;

    void Invalidate(bool contextGone) override;
    void Restore() override;
    void Unload() override {}
    bool IsCreated() const override { return m_texels.HasPixels(); }
    void UpdateRect(const CRect& rect) override;

    SoftwareRasterizer::Texture GetTexels() const
    {
        return {m_texels.GetPixels(), m_texels.GetWidth(), m_texels.GetHeight()};
    }

private:
    void CopySource(CPoint size);

    CBitmap m_texels;
};
} // namespace Engine::Graphics
