#include "engine/graphics/opengl/hardware_texture_ogl.h"

#include "engine/core/log.h"
#include "engine/graphics/opengl/graphics_ogl.h"
#include "engine/graphics/opengl/texture_format_ogl.h"

#include <GL/glu.h>

namespace Engine::Graphics
{
namespace
{
/// The picture itself when its bytes are red, green, blue, alpha; otherwise such a copy, kept in `storage`.
const CBitmapData& AsRgbaBytes(const CBitmapData& picture, CBitmapData& storage)
{
    if (picture.format == kDefaultPixelFormat)
        return picture;
    storage = picture.ToDefaultFormat();
    return storage;
}
} // namespace

CHardwareTexture_OGL::CHardwareTexture_OGL(CGraphics_OGL& owner) : CHardwareTexture(owner) {}

CGraphics_OGL& CHardwareTexture_OGL::Driver() const
{
    return static_cast<CGraphics_OGL&>(*GetOwner());
}

void CHardwareTexture_OGL::Invalidate(bool contextGone)
{
    SetStorage(nullptr, 0);
    if (IsCreated())
        Driver().GetStages().Delete(m_texture, contextGone);
}

void CHardwareTexture_OGL::Restore()
{
    if (IsCreated() || !GetBitmap() || !GetOwner() || !Driver().HasContext())
        return;
    glGenTextures(1, &m_texture.name);
    Driver().GetStages().BindForEditing(m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const CBitmapData& source = GetBitmap()->GetData();
    m_textureSize = {RoundUpToPowerOfTwo(source.width), RoundUpToPowerOfTwo(source.height)};
    CBitmapData resized;
    if (m_textureSize != GetSize())
    {
        CLog::Instance().WriteLine("Resizing bitmap from (%d, %d) to (%d, %d)", source.width, source.height,
                                   m_textureSize.x, m_textureSize.y);
        if (source.HasPixels())
            CBitmap::Resize(source, m_textureSize.x, m_textureSize.y, resized);
    }

    // Resampling decodes a compressed picture for good.
    const CBitmapData& picture = m_textureSize == GetSize() ? source : resized;
    if (GetDesc().mipmaps && !source.format.IsCompressed() && picture.HasPixels())
        UploadWithMipmaps(picture);
    else
        Upload(picture, source.format.IsCompressed() ? picture.format : source.format);

    if (GetDesc().releaseSourcePixels)
        GetBitmap()->ReleasePixels();
}

void CHardwareTexture_OGL::UploadWithMipmaps(const CBitmapData& picture)
{
    CBitmapData converted;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, m_textureSize.x, m_textureSize.y, GL_RGBA, GL_UNSIGNED_BYTE,
                      AsRgbaBytes(picture, converted).pixels.Bytes());
    SetStorage(TextureFormat_OGL::ForMipmaps(), 0);
}

void CHardwareTexture_OGL::Upload(const CBitmapData& picture, const PixelFormat& wanted)
{
    const TextureDesc& desc = GetDesc();
    const CRefPointer<TextureFormat>& record = Driver().ChooseTextureFormat(wanted, desc.alphaBits);
    const PixelFormat& format = record->GetPixelFormat();
    const auto [width, height] = m_textureSize;
    // Whole blocks: the driver refuses a compressed picture of fewer bytes.
    const size_t size = format.DataSize(width, height);

    const uint8_t* pixels = picture.pixels.Bytes();
    std::vector<uint8_t> converted;
    if (pixels && format != picture.format)
    {
        converted.resize(size);
        ConvertPixelFormat(width, height, picture.format, pixels, 0, format, converted.data(), 0, desc.colorDither,
                           desc.alphaDither);
        pixels = converted.data();
    }

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const TextureFormat_OGL::Codes& codes = TextureFormat_OGL::CodesOf(*record);
    if (format.IsCompressed())
    {
        Driver().GetExtensions().compressedTexImage2D(GL_TEXTURE_2D, 0, codes.internalFormat, width, height, 0,
                                                      static_cast<GLsizei>(size), pixels);
    }
    else
    {
        glTexImage2D(GL_TEXTURE_2D, 0, codes.internalFormat, width, height, 0, codes.format, codes.type, pixels);
    }
    SetStorage(record, CountedVideoMemory(format, width, height));
}

void CHardwareTexture_OGL::UpdateRect(const CRect& rect)
{
    const CPoint size = ClipUpdate(rect, m_textureSize);
    if (!IsCreated() || size.x <= 0 || size.y <= 0)
        return;

    CBitmapData converted;
    const CBitmapData& picture = AsRgbaBytes(GetBitmap()->GetData(), converted);
    Driver().GetStages().BindForEditing(m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.Bytes());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}
} // namespace Engine::Graphics
