#include "engine/image/codecs/codecs.h"

namespace BitmapIO
{

using namespace Engine;
using namespace Engine::Graphics;

bool Describe(Image& image, int64_t width, int64_t height, const PixelFormat& format)
{
    if (width == 0 || height == 0 || !Image::IsValidSize(width, height))
        return false;
    image.Release();
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.format = format;
    return true;
}

bool AllocateDecoded(Image& image, int64_t width, int64_t height)
{
    return Describe(image, width, height, kDefaultPixelFormat) &&
           image.pixels.AllocateForOverwrite(image.format.DataSize(image.width, image.height));
}

bool ReadOrLocatePixels(Image& image, IImageStream& stream, int64_t* dataOffset)
{
    const auto size = static_cast<int64_t>(image.format.DataSize(image.width, image.height));
    if (size > stream.Remaining())
        return false;
    if (!dataOffset)
        return image.pixels.Allocate(size) && stream.ReadAll(image.pixels.Bytes(), size);
    *dataOffset = stream.Tell();
    return true;
}

bool IsPlausibleSize(int64_t width, int64_t height, int64_t fileBytes)
{
    constexpr int64_t kAlwaysPlausible = 4096 * 4096;
    constexpr int64_t kMaxPixelsPerByte = 16384;
    return Image::IsValidSize(width, height) && width * height <= kAlwaysPlausible + fileBytes * kMaxPixelsPerByte;
}

bool AcceptsMask(const Image& image, int64_t width, int64_t height)
{
    return image.width == width && image.height == height && image.HasPixels() && image.format == kDefaultPixelFormat;
}

void SetRowAlpha(Image& image, int y, const uint8_t* samples, int stride)
{
    for (uint32_t& pixel : std::span(image.Row(y), image.width))
    {
        pixel = WithAlpha(pixel, *samples);
        samples += stride;
    }
}

void ExtractRow(const Image& image, int y, Channel channel, uint8_t* samples)
{
    for (const uint32_t pixel : std::span(image.Row(y), image.width))
    {
        if (channel == Channel::Color)
            StoreLittle(samples, pixel, SampleCount(Channel::Color));
        else
            *samples = static_cast<uint8_t>(pixel >> 8 * static_cast<int>(channel));
        samples += SampleCount(channel);
    }
}

int64_t TryRead(IImageStream& stream, void* buffer, int64_t count) noexcept
{
    try
    {
        return stream.Read(buffer, count);
    }
    catch (...)
    {
        return 0;
    }
}

bool TryWrite(IImageStream& stream, const void* buffer, int64_t count) noexcept
{
    try
    {
        return stream.WriteAll(buffer, count);
    }
    catch (...)
    {
        return false;
    }
}

} // namespace BitmapIO
