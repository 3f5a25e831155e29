#include "engine/image/codecs/codecs.h"

#include <algorithm>
#include <array>

namespace BitmapIO
{
namespace
{

using namespace Engine;
using namespace Engine::Graphics;

constexpr uint8_t kTypeTrueColor = 2;
constexpr uint8_t kTypeGrey = 3;
constexpr uint8_t kTypeRunLength = 8;
constexpr uint8_t kRightToLeft = 0x10;
constexpr uint8_t kTopToBottom = 0x20;
constexpr uint8_t kRepeatPacket = 0x80;
constexpr int kLongestPacket = 128;
constexpr size_t kIndexCount = 256;

struct Header
{
    enum Offset
    {
        IdLength = 0,
        MapType = 1,
        ImageType = 2,
        MapLength = 5,
        MapEntryBits = 7,
        Width = 12,
        Height = 14,
        Depth = 16,
        Descriptor = 17,
    };

    std::array<uint8_t, 18> bytes{};

    uint8_t Byte(Offset offset) const { return bytes[offset]; }
    int Word(Offset offset) const { return static_cast<int>(LoadLittle(&bytes[offset], 2)); }
    int PixelBytes() const { return Byte(Depth) / 8; }
    int MapEntryBytes() const { return (Byte(MapEntryBits) + 7) / 8; }
    bool IsColorMapped() const { return Byte(Depth) == 8 && (Byte(ImageType) & ~kTypeRunLength) != kTypeGrey; }

    bool Read(IImageStream& stream)
    {
        const auto isSide = [](int side) { return side > 0 && side <= INT16_MAX; };
        return stream.ReadAll(bytes.data(), std::ssize(bytes)) && Byte(Depth) % 8 == 0 && PixelBytes() >= 1 &&
               PixelBytes() <= 4 && isSide(Word(Width)) && isSide(Word(Height));
    }
};

uint32_t DecodeColor(const uint8_t* bytes, int count)
{
    const uint32_t value = LoadLittle(bytes, count);
    switch (count)
    {
    case 1:
        return PackPixel(value, value, value);
    case 2:
        return PackPixel((value >> 10 & 31) << 3, (value >> 5 & 31) << 3, (value & 31) << 3);
    case 3:
        return WithAlpha(SwapRedBlue(value), 255);
    default:
        return SwapRedBlue(value);
    }
}

/// Leaves the map empty for a picture that does not use it.
bool ReadColorMap(const Header& header, IImageStream& stream, std::vector<uint32_t>& map)
{
    const size_t length = header.Word(Header::MapLength);
    const int entryBytes = header.MapEntryBytes();
    if (!header.IsColorMapped())
        return header.Byte(Header::MapType) == 0 || stream.Skip(static_cast<int64_t>(length) * entryBytes);

    const int bits = header.Byte(Header::MapEntryBits);
    FileBytes entries(length * entryBytes);
    if ((bits != 15 && bits != 16 && bits != 24 && bits != 32) || !stream.ReadAll(entries.data(), std::ssize(entries)))
        return false;
    for (size_t index = 0; index < std::min(length, kIndexCount); ++index)
        map.push_back(DecodeColor(&entries[index * entryBytes], entryBytes));
    return true;
}

/// A packet that reaches past the last pixel is cut there.
bool UnpackRuns(IImageStream& stream, int pixelBytes, FileBytes& samples)
{
    for (int64_t filled = 0; filled < std::ssize(samples);)
    {
        uint8_t packet;
        if (!stream.ReadAll(&packet, 1))
            return false;
        const int64_t length =
            std::min<int64_t>((packet % kRepeatPacket + 1) * pixelBytes, std::ssize(samples) - filled);
        const int64_t stored = packet & kRepeatPacket ? pixelBytes : length;
        uint8_t* run = &samples[filled];
        if (!stream.ReadAll(run, stored))
            return false;
        for (int64_t index = stored; index < length; ++index)
            run[index] = run[index - pixelBytes];
        filled += length;
    }
    return true;
}

bool ReadSamples(const Header& header, IImageStream& stream, FileBytes& samples)
{
    const bool packed = header.Byte(Header::ImageType) & kTypeRunLength;
    const int64_t size = int64_t{header.Word(Header::Width)} * header.Word(Header::Height) * header.PixelBytes();
    if (size / (packed ? kLongestPacket : 1) > stream.Remaining())
        return false;
    samples.resize(size);
    return packed ? UnpackRuns(stream, header.PixelBytes(), samples) : stream.ReadAll(samples.data(), size);
}

bool Decode(Image& image, IImageStream& stream)
{
    Header header;
    std::vector<uint32_t> map;
    FileBytes samples;
    if (!header.Read(stream) || !stream.Skip(header.Byte(Header::IdLength)) || !ReadColorMap(header, stream, map) ||
        !ReadSamples(header, stream, samples))
        return false;
    const bool mapped = header.IsColorMapped();
    if (mapped && std::ranges::max(samples) >= map.size())
        return false;
    if (!AllocateDecoded(image, header.Word(Header::Width), header.Word(Header::Height)))
        return false;

    const uint8_t descriptor = header.Byte(Header::Descriptor);
    const int pixelBytes = header.PixelBytes();
    const uint8_t* sample = samples.data();
    for (int line = 0; line < image.height; ++line)
    {
        const std::span row(image.Row(descriptor & kTopToBottom ? line : image.height - 1 - line), image.width);
        for (uint32_t& pixel : row)
        {
            pixel = mapped ? map[*sample] : DecodeColor(sample, pixelBytes);
            sample += pixelBytes;
        }
        if (descriptor & kRightToLeft)
            std::ranges::reverse(row);
    }
    return true;
}

} // namespace

bool PassTGAHeader(IImageStream& stream)
{
    const int64_t start = stream.Tell();
    if (Header().Read(stream))
        return true;
    stream.Seek(start);
    return false;
}

bool ReadTGA(Image& image, IImageStream& stream)
{
    const bool read = Decode(image, stream);
    if (!read)
        InitImage(image);
    return read;
}

bool WriteTGA(const Image& image, IImageStream& stream)
{
    if (image.width > INT16_MAX || image.height > INT16_MAX)
        return false;
    Header header;
    header.bytes[Header::ImageType] = kTypeTrueColor;
    // Means nothing without a map type; readers do not look at it.
    constexpr uint32_t kUnusedMapLength = 0x400;
    StoreLittle(&header.bytes[Header::MapLength], kUnusedMapLength, 2);
    StoreLittle(&header.bytes[Header::Width], image.width, 2);
    StoreLittle(&header.bytes[Header::Height], image.height, 2);
    header.bytes[Header::Depth] = 32;

    bool written = stream.WriteAll(header.bytes.data(), std::ssize(header.bytes));
    std::vector<uint32_t> row(image.width);
    for (int y = image.height - 1; y >= 0 && written; --y)
    {
        std::ranges::transform(std::span(image.Row(y), row.size()), row.begin(), SwapRedBlue);
        written = stream.WriteAll(row.data(), std::ssize(std::as_bytes(std::span(row))));
    }
    return written;
}

} // namespace BitmapIO
