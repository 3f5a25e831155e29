#include "engine/graphics/block_conversion.h"

namespace Engine::Graphics
{
bool ConvertBlock(const CBitmapData& picture, CPoint size, const TextureDesc& desc, const PixelFormat& format,
                  void* target, int pitch)
{
    const bool compressed = picture.format.IsCompressed();
    if (compressed && size != CPoint(picture.width, picture.height))
        return ConvertBlock(picture.ToDefaultFormat(), size, desc, format, target, pitch);

    const int sourcePitch = compressed ? 0 : picture.width * picture.format.BytesPerPixel();
    return ConvertPixelFormat(size.x, size.y, picture.format, picture.pixels.Bytes(), sourcePitch, format, target,
                              format.IsCompressed() ? 0 : pitch, desc.colorDither, desc.alphaDither);
}
} // namespace Engine::Graphics
