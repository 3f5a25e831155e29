#include "engine/graphics/opengl/texture_format_ogl.h"

#include <GL/glext.h>

namespace Engine::Graphics
{
namespace
{
struct OfferedFormat
{
    PixelFormat pixels;
    TextureFormat_OGL::Codes codes;
};

constexpr OfferedFormat kMipmapFormat{PixelFormatRGBA8888, {GL_RGBA, GL_RGBA, GL_UNSIGNED_INT_8_8_8_8}};

constexpr OfferedFormat kOfferedFormats[] = {
    {PixelFormatRGB565, {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5}},
    {PixelFormatRGBA4444, {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4}},
    {PixelFormatABGR4444, {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4_REV}},
    {PixelFormatRGBA5551, {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1}},
    {PixelFormatDXT1, {GL_RGBA, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT}},
    {PixelFormatDXT3, {GL_RGBA, GL_COMPRESSED_RGBA_S3TC_DXT3_EXT}},
    {PixelFormatDXT5, {GL_RGBA, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT}},
    {PixelFormatBGR565, {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5_REV}},
    {PixelFormatABGR1555, {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_1_5_5_5_REV}},
    {PixelFormatABGR8888, {GL_RGBA, GL_RGBA, GL_UNSIGNED_INT_8_8_8_8_REV}},
    kMipmapFormat,
    {PixelFormatA8, {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE}},
    {PixelFormat::Masked(32, 0xFF, 0xFF00, 0xFF0000, 0), {GL_RGBA, GL_RGB, GL_UNSIGNED_BYTE}},
};
} // namespace

void TextureFormat_OGL::ListAll(CTextureFormatList& list, bool withS3tc)
{
    for (const OfferedFormat& offered : kOfferedFormats)
    {
        if (withS3tc || !offered.pixels.IsCompressed())
            list.Add(MakeRef<TextureFormat_OGL>(offered.pixels, offered.codes));
    }
}

CRefPointer<TextureFormat> TextureFormat_OGL::ForMipmaps()
{
    return MakeRef<TextureFormat_OGL>(kMipmapFormat.pixels, kMipmapFormat.codes);
}
} // namespace Engine::Graphics
