#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/device_object.h"
#include "engine/graphics/texture_format.h"
#include "engine/image/bitmap.h"

namespace Engine::Graphics
{
struct TextureDesc
{
    CRefPointer<CBitmap> source{};
    bool mipmaps = false;
    /// Frees the source's pixels after each upload. They must then be reloaded before the texture is restored.
    bool releaseSourcePixels = true;
    /// What to ask of the texture's format; -1 means 8.
    int alphaBits = -1;
    Dither colorDither = Dither::Ordered;
    Dither alphaDither = Dither::None;
};

/// A bitmap in the device. Restore uploads the kept source; one without pixels gives a texture without content.
class CHardwareTexture : public CDeviceObject
{
public:
    explicit CHardwareTexture(CGraphics& owner);

    /// Keeps the description and uploads; true. A texture without a source stays without content until it is given
    /// one (SetBitmap, then Restore), as IsCreated tells.
    bool Create(const TextureDesc& desc);
    /// Gives up the device texture and the source bitmap.
    virtual void Unload();
    virtual bool IsCreated() const = 0;

    /// Uploads a block of the rectangle's size from the top left of the source to the top left of the texture, as far
    /// as both reach.
    virtual void UpdateRect(const CRect& rect) = 0;
    /// Makes the bitmap the source and uploads all of it into the existing texture.
    void CreateFromBitmap(CRefPointer<CBitmap> bitmap);

    const TextureDesc& GetDesc() const { return m_desc; }
    const CRefPointer<CBitmap>& GetBitmap() const { return m_desc.source; }
    void SetBitmap(CRefPointer<CBitmap> bitmap) { m_desc.source = std::move(bitmap); }
    /// Of the source bitmap; 0 without one.
    int GetWidth() const { return m_desc.source ? m_desc.source->GetWidth() : 0; }
    int GetHeight() const { return m_desc.source ? m_desc.source->GetHeight() : 0; }
    CPoint GetSize() const { return {GetWidth(), GetHeight()}; }

    /// Numbers textures from 1 in order of creation: the key for sorting and hashing.
    uint32_t GetSerial() const { return m_serial; }
    /// Null and 0 while there is no device texture.
    const CRefPointer<TextureFormat>& GetFormat() const { return m_format; }
    size_t GetVideoMemorySize() const { return m_videoMemorySize; }

protected:
    void SetStorage(CRefPointer<TextureFormat> format, size_t videoMemorySize);
    /// The size of the block that UpdateRect may copy; empty when the source has no pixels.
    CPoint ClipUpdate(const CRect& rect, CPoint textureSize) const;

private:
    TextureDesc m_desc;
    CRefPointer<TextureFormat> m_format;
    size_t m_videoMemorySize = 0;
    uint32_t m_serial;
};

/// The smallest power of two that is not below the size; 0 stays 0.
int RoundUpToPowerOfTwo(int size);
/// What the resource report counts for a texture: width x bits per pixel x height / 8, so a compressed texture
/// smaller than one block counts less than the block that it takes.
size_t CountedVideoMemory(const PixelFormat& format, int width, int height);
} // namespace Engine::Graphics
