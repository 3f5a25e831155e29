#include "engine/graphics/software/hardware_texture_sftw.h"

#include "engine/graphics/block_conversion.h"
#include "engine/graphics/graphics.h"

#include <algorithm>

namespace Engine::Graphics
{
void CHardwareTexture_SFTW::Invalidate(bool)
{
    m_texels.Assign({});
    SetStorage(nullptr, 0);
}

void CHardwareTexture_SFTW::Restore()
{
    if (IsCreated() || !GetOwner() || !GetBitmap() || !GetBitmap()->HasPixels())
        return;
    const CRefPointer<TextureFormat> format = GetOwner()->ChooseTextureFormat(kDefaultPixelFormat, GetDesc().alphaBits);
    if (!m_texels.Create(GetWidth(), GetHeight()))
        return;

    CopySource(GetSize());
    if (GetDesc().releaseSourcePixels)
        GetBitmap()->ReleasePixels();
    SetStorage(format, 0);
}

void CHardwareTexture_SFTW::UpdateRect(const CRect& rect)
{
    // A texture that was restored before its pixels were back gets its content now.
    if (!IsCreated())
        return Restore();

    const CPoint size = ClipUpdate(rect, {m_texels.GetWidth(), m_texels.GetHeight()});
    if (size.x <= 0 || size.y <= 0)
        return;
    CopySource(size);

    // The quads that show it are the same as in the last frame, and would not be drawn again.
    if (GetOwner())
        GetOwner()->ClearQuadRecorders();
}

void CHardwareTexture_SFTW::CopySource(CPoint size)
{
    CBitmapData& texels = m_texels.GetData();
    ConvertBlock(GetBitmap()->GetData(), size, GetDesc(), kDefaultPixelFormat, texels.Row(0),
                 texels.width * kDefaultPixelFormat.BytesPerPixel());
    for (int y = 0; y < size.y; ++y)
    {
        for (uint32_t& texel : std::span(texels.Row(y), size.x))
            texel = SwapRedBlue(texel);
    }
}
} // namespace Engine::Graphics
