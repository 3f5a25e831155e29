#pragma once

#include "engine/graphics/render_target.h"
#include "engine/graphics/software/rasterizer.h"
#include "engine/image/bitmap_data.h"

namespace Engine::Graphics
{
/// Pixels in memory, which no mode change touches. They can be drawn into but not used as a texture.
class CRenderTarget_SFTW final : public CRenderTarget
{
public:
    using CRenderTarget::CRenderTarget;

    void Restore() override
    {
        if (GetFormat() && !m_ownPixels.HasPixels() && m_ownPixels.Create(GetWidth(), GetHeight()))
            m_pixels = {m_ownPixels.Row(0), m_ownPixels.width, m_ownPixels.height};
    }
    void SaveImage() override {}
    void CopyFromBackBuffer() override {}

    /// Makes it stand for the back buffer, which it does not own.
    void Borrow(const SoftwareRasterizer::Target& pixels) { m_pixels = pixels; }
    /// 0 x 0 when there are none.
    const SoftwareRasterizer::Target& GetPixels() const { return m_pixels; }

private:
    CBitmapData m_ownPixels;
    SoftwareRasterizer::Target m_pixels;
};
} // namespace Engine::Graphics
