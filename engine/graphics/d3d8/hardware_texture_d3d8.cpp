#include "engine/graphics/d3d8/hardware_texture_d3d8.h"

#include "engine/graphics/block_conversion.h"
#include "engine/graphics/d3d8/device_calls.h"
#include "engine/graphics/d3d8/graphics_d3d8.h"
#include "engine/graphics/d3d8/texture_format_d3d8.h"

#include <algorithm>

namespace Engine::Graphics
{
namespace Gpu = Platform::Gpu;

namespace
{
const std::string kUpload = "CHardwareTexture_D3D8::CreateFromBitmap()::CreateTexture() : ";

int ChooseSide(const CBitmapData& source, const Gpu::Caps& caps)
{
    return RoundUpToPowerOfTwo(
        std::max(std::min(source.width, caps.maxTextureWidth), std::min(source.height, caps.maxTextureHeight)));
}
} // namespace

void CHardwareTexture_D3D8::Invalidate(bool)
{
    m_texture.reset();
    SetStorage(nullptr, 0);
}

void CHardwareTexture_D3D8::Restore()
{
    CGraphics_D3D8* driver = CGraphics_D3D8::Of(*this);
    if (driver && !IsCreated() && GetBitmap())
        CreateInternal(*driver);
}

void CHardwareTexture_D3D8::CreateInternal(CGraphics_D3D8& driver)
{
    const CBitmapData& source = GetBitmap()->GetData();
    if (!source.HasPixels())
        throw CException("Graphics::CHardwareTexture_D3D8::CreateInternal(...) : Bitmap is not loaded (%d, %d)",
                         source.width, source.height);

    const int side = ChooseSide(source, driver.GetCaps());
    CBitmapData resized;
    if (GetSize() != CPoint(side, side))
    {
        CLog::Instance().WriteLine("Resizing bitmap from (%d, %d) to (%d, %d)", source.width, source.height, side,
                                   side);
        CBitmap::Resize(source, side, side, resized);
    }

    // Resampling decodes a compressed picture for good.
    const CBitmapData& picture = resized.HasPixels() ? resized : source;
    const CRefPointer<TextureFormat>& record = driver.ChooseTextureFormat(picture.format, GetDesc().alphaBits);
    const auto use = GetDesc().mipmaps ? Gpu::TextureUse::Mipmapped : Gpu::TextureUse::Plain;
    RequireNamed(driver.GetDevice().CreateTexture({side, side, TextureFormat_D3D8::CodeOf(*record)}, use, m_texture),
                 kUpload + "D3DPOOL_MANAGED");
    SetStorage(record, CountedVideoMemory(record->GetPixelFormat(), side, side));
    WriteBlock(picture, {picture.width, picture.height});

    if (GetDesc().releaseSourcePixels)
        GetBitmap()->ReleasePixels();
}

void CHardwareTexture_D3D8::UpdateRect(const CRect& rect)
{
    if (!IsCreated())
        return;
    const Gpu::SurfaceDesc& level = m_texture->GetSurfaceLevel()->GetDesc();
    const CPoint levelSize(level.width, level.height);
    const CPoint size = ClipUpdate(rect, levelSize);
    // Compressed blocks can only be replaced all together.
    if (size.x > 0 && size.y > 0 && (!Gpu::IsCompressed(level.format) || size == levelSize))
        WriteBlock(GetBitmap()->GetData(), size);
}

void CHardwareTexture_D3D8::WriteBlock(const CBitmapData& picture, CPoint size)
{
    try
    {
        Gpu::Surface& level = *m_texture->GetSurfaceLevel();
        Gpu::LockedPixels pixels;
        RequireNamed(level.Lock(pixels), kUpload + "LockRect(...)");
        if (!pixels.data)
            throw CException("%sLockRect(...) : FAILED : NULL buffer pointer", kUpload);
        ConvertBlock(picture, size, GetDesc(), GetFormat()->GetPixelFormat(), pixels.data, pixels.pitch);
        RequireNamed(level.Unlock(), kUpload + "UnlockRect(...)");
    }
    catch (...)
    {
        Invalidate(false);
        throw;
    }
}
} // namespace Engine::Graphics
