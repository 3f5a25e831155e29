#include "engine/graphics/hardware_texture.h"

#include <algorithm>
#include <bit>

namespace Engine::Graphics
{
namespace
{
uint32_t NextSerial()
{
    static uint32_t last = 0;
    return ++last;
}
} // namespace

CHardwareTexture::CHardwareTexture(CGraphics& owner) : CDeviceObject(owner), m_serial(NextSerial()) {}

bool CHardwareTexture::Create(const TextureDesc& desc)
{
    m_desc = desc;
    Restore();
    return true;
}

void CHardwareTexture::Unload()
{
    Invalidate(false);
    SetBitmap(nullptr);
}

void CHardwareTexture::CreateFromBitmap(CRefPointer<CBitmap> bitmap)
{
    SetBitmap(std::move(bitmap));
    UpdateRect({0, 0, GetWidth(), GetHeight()});
}

void CHardwareTexture::SetStorage(CRefPointer<TextureFormat> format, size_t videoMemorySize)
{
    m_format = std::move(format);
    m_videoMemorySize = videoMemorySize;
}

CPoint CHardwareTexture::ClipUpdate(const CRect& rect, CPoint textureSize) const
{
    if (!m_desc.source || !m_desc.source->HasPixels() || rect.IsEmpty())
        return {};
    return {std::min({rect.Width(), GetWidth(), textureSize.x}), std::min({rect.Height(), GetHeight(), textureSize.y})};
}

int RoundUpToPowerOfTwo(int size)
{
    return size > 0 ? static_cast<int>(std::bit_ceil(static_cast<unsigned>(size))) : 0;
}

size_t CountedVideoMemory(const PixelFormat& format, int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    constexpr size_t kBitsPerByte = 8;
    return static_cast<size_t>(width) * static_cast<size_t>(format.bitsPerPixel) * static_cast<size_t>(height) /
           kBitsPerByte;
}
} // namespace Engine::Graphics
