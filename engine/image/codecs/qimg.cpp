#include "engine/image/codecs/codecs.h"

#include <array>

namespace BitmapIO
{
namespace
{

using Engine::Graphics::PixelFormat;

constexpr uint32_t kVersion = 0x10000;
constexpr uint32_t kImageCount = 1;

struct Header
{
    using Bytes = std::array<uint8_t, 68>;

    uint32_t magic = kQimgMagic;
    uint32_t fileVersion = kVersion;
    uint32_t imageCount = kImageCount;
    uint32_t imageVersion = kVersion;
    PixelFormat format;
    uint32_t reserved = 255;
    uint32_t flag = 0;
    int width = 0;
    int height = 0;

    /// Calls the function for every field and its four bytes.
    template <class Function>
    void ForEachField(Bytes& bytes, Function function)
    {
        uint8_t* next = bytes.data();
        const auto visit = [&](auto&... fields) { ((function(fields, next), next += sizeof(uint32_t)), ...); };
        visit(magic, fileVersion, imageCount, imageVersion, format.bitsPerPixel);
        visit(format.redBits, format.greenBits, format.blueBits, format.alphaBits);
        visit(format.redShift, format.greenShift, format.blueShift, format.alphaShift);
        visit(reserved, flag, width, height);
    }
};

bool IsUsable(const PixelFormat& format)
{
    if (format.IsCompressed() || format.bitsPerPixel < 1 || format.bitsPerPixel > 32)
        return false;
    const auto fits = [room = 8 * format.BytesPerPixel()](int bits, int shift) {
        return bits >= 0 && shift >= 0 && bits <= room - shift;
    };
    return fits(format.redBits, format.redShift) && fits(format.greenBits, format.greenShift) &&
           fits(format.blueBits, format.blueShift) && fits(format.alphaBits, format.alphaShift);
}

} // namespace

bool ReadQIMG(Image& image, IImageStream& stream, int64_t* dataOffset)
{
    Header::Bytes bytes;
    if (!stream.ReadAll(bytes.data(), std::ssize(bytes)))
        return false;
    Header header;
    header.ForEachField(bytes, []<class T>(T& field, const uint8_t* at) { field = static_cast<T>(LoadLittle(at)); });
    if (header.magic != kQimgMagic || header.fileVersion > kVersion || header.imageCount != kImageCount ||
        header.imageVersion > kVersion || !IsUsable(header.format))
        return false;

    Image result;
    if (!Describe(result, header.width, header.height, header.format) ||
        !ReadOrLocatePixels(result, stream, dataOffset))
        return false;
    image = std::move(result);
    return true;
}

bool WriteQIMG(const Image& image, IImageStream& stream)
{
    if (!IsUsable(image.format))
        return false;
    Header header{.format = image.format, .width = image.width, .height = image.height};
    Header::Bytes bytes;
    header.ForEachField(bytes, [](auto field, uint8_t* at) { StoreLittle(at, static_cast<uint32_t>(field)); });
    return stream.WriteAll(bytes.data(), std::ssize(bytes)) &&
           stream.WriteAll(image.pixels.Bytes(),
                           static_cast<int64_t>(image.format.DataSize(image.width, image.height)));
}

} // namespace BitmapIO
