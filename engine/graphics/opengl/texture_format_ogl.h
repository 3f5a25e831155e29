#pragma once

#include "engine/graphics/texture_format.h"

#include <GL/gl.h>

namespace Engine::Graphics
{
class TextureFormat_OGL final : public TextureFormat
{
public:
    struct Codes
    {
        GLenum format;
        GLint internalFormat;
        /// Of uncompressed pixels only.
        GLenum type = 0;
    };

    TextureFormat_OGL(const PixelFormat& format, const Codes& codes) : TextureFormat(format), m_codes(codes) {}

    /// The format must be one of this driver's.
    static const Codes& CodesOf(const TextureFormat& format)
    {
        return static_cast<const TextureFormat_OGL&>(format).m_codes;
    }
    /// Appends every format that the driver can upload.
    static void ListAll(CTextureFormatList& list, bool withS3tc);
    /// What a texture with mipmaps is said to hold.
    static CRefPointer<TextureFormat> ForMipmaps();

private:
    Codes m_codes;
};
} // namespace Engine::Graphics
