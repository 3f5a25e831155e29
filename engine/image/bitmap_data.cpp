#include "engine/image/bitmap_data.h"

#include "engine/image/pixel_conversion.h"

#include <algorithm>
#include <new>

namespace Engine::Graphics
{

static_assert(std::endian::native == std::endian::little, "Pixels are handled both as bytes and as 32-bit words");

CBitmapData::CBitmapData(int newWidth, int newHeight, uint32_t color)
{
    if (!Create(newWidth, newHeight))
        throw std::bad_alloc();
    if (color != 0)
        std::ranges::fill(Pixels(), color);
}

bool CBitmapData::IsValidSize(int64_t width, int64_t height)
{
    const auto isValidSide = [](int64_t side) { return side >= 0 && side <= kMaxPixelCount; };
    return isValidSide(width) && isValidSide(height) && width * height <= kMaxPixelCount;
}

bool CBitmapData::Create(int newWidth, int newHeight)
{
    Release();
    const bool created =
        IsValidSize(newWidth, newHeight) && pixels.Allocate(kDefaultPixelFormat.DataSize(newWidth, newHeight));
    width = created ? newWidth : 0;
    height = created ? newHeight : 0;
    return created;
}

bool CBitmapData::Reallocate(int newWidth, int newHeight)
{
    if (newWidth == width && newHeight == height && pixels.Size() == kDefaultPixelFormat.DataSize(width, height))
        return true;
    return Create(newWidth, newHeight);
}

CBitmapData CBitmapData::ToDefaultFormat() const
{
    if (format == kDefaultPixelFormat)
        return *this;
    CBitmapData result(width, height);
    if (HasPixels())
        ConvertPixelFormat(width, height, format, pixels.Bytes(), 0, result.format, result.pixels.Bytes(), 0);
    else
        result.Release();
    return result;
}

} // namespace Engine::Graphics
