#pragma once

#include "engine/geometry/rect.h"
#include "engine/graphics/device_object.h"
#include "engine/graphics/texture_format.h"

namespace Engine::Graphics
{
/// Something to draw into: a square power-of-two texture or, as the driver's default target, the back buffer.
class CRenderTarget : public CDeviceObject
{
public:
    using CDeviceObject::CDeviceObject;

    /// Keeps size and format, then restores.
    void Create(int width, int height, CRefPointer<TextureFormat> format);
    /// Copies the picture to memory, from where Restore puts it back.
    virtual void SaveImage() = 0;
    /// Copies the back buffer's top-left block of the target's size into the target.
    virtual void CopyFromBackBuffer() = 0;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    /// The width and height of the texture.
    int GetTextureSize() const { return m_textureSize; }
    /// The part of the texture that the target uses.
    CRectF GetTexCoordRect() const;
    /// Null until Create.
    const CRefPointer<TextureFormat>& GetFormat() const { return m_format; }

private:
    int m_width = 0;
    int m_height = 0;
    int m_textureSize = 0;
    CRefPointer<TextureFormat> m_format;
};
} // namespace Engine::Graphics
