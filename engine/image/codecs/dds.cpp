#include "engine/image/codecs/codecs.h"
#include "engine/image/dxt_decoder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <squish.h>

namespace BitmapIO
{
namespace
{

using namespace Engine;
using namespace Engine::Graphics;

/// Byte offsets from the start of the file.
enum class Field
{
    Magic = 0,
    HeaderSize = 4,
    Flags = 8,
    Height = 12,
    Width = 16,
    LinearSize = 20,
    Depth = 24,
    MipmapCount = 28,
    FormatSize = 76,
    FormatFlags = 80,
    FourCC = 84,
    BitsPerPixel = 88,
    RedMask = 92,
    GreenMask = 96,
    BlueMask = 100,
    AlphaMask = 104,
    Caps = 108,
    Caps2 = 112,
};

constexpr uint32_t kHeaderSize = 124;
constexpr uint32_t kFormatSize = 32;
constexpr uint32_t kFlagsAlwaysSet = 0x1007; // Caps, height, width and pixel format are given.
constexpr uint32_t kFlagMipmapCount = 0x20000;
constexpr uint32_t kFlagLinearSize = 0x80000;
constexpr uint32_t kFormatHasAlpha = 0x1;
constexpr uint32_t kFormatHasFourCC = 0x4;
constexpr uint32_t kCapsComplex = 0x8;
constexpr uint32_t kCapsTexture = 0x1000;
constexpr uint32_t kCaps2Volume = 0x200000;
constexpr std::array kFourCCs{FourCC("DXT1"), FourCC("DXT2"), FourCC("DXT3"), FourCC("DXT4"), FourCC("DXT5")};

struct Header
{
    std::array<uint8_t, sizeof kDdsMagic + kHeaderSize> bytes{};

    uint32_t operator[](Field field) const { return LoadLittle(&bytes[static_cast<size_t>(field)]); }
    void Set(Field field, uint32_t value) { StoreLittle(&bytes[static_cast<size_t>(field)], value); }
};

/// For uncompressed pixels only the depth is filled in.
std::optional<PixelFormat> StoredFormat(const Header& header)
{
    if (header[Field::FormatFlags] & kFormatHasFourCC)
    {
        const auto found = std::ranges::find(kFourCCs, header[Field::FourCC]);
        if (found == kFourCCs.end())
            return std::nullopt;
        return PixelFormat::ForDxt(static_cast<DxtVariant>(found - kFourCCs.begin()));
    }
    const uint32_t bits = header[Field::BitsPerPixel];
    if (bits == 0 || bits > 32 || bits % 8 != 0)
        return std::nullopt;
    return PixelFormat{.bitsPerPixel = static_cast<int>(bits)};
}

/// How much data the header promises. Only the first slice is used, but a file that breaks its promise is damaged.
uint64_t PromisedBytes(const Header& header, const Image& slice)
{
    if (header[Field::Depth] <= 1)
        return header[Field::Flags] & kFlagLinearSize ? header[Field::LinearSize] : 0;
    const bool isVolume = (header[Field::Caps] & kCapsComplex) && (header[Field::Caps2] & kCaps2Volume);
    return slice.format.DataSize(slice.width, slice.height) * (isVolume ? header[Field::Depth] : 1);
}

/// Moves a masked channel to the top of a byte without widening it.
struct MaskedChannel
{
    explicit MaskedChannel(uint32_t channelMask) : mask(channelMask)
    {
        if (mask == 0)
            return;
        const int width = std::countr_one(mask >> std::countr_zero(mask));
        shiftRight = std::countr_zero(mask) + std::max(width - 8, 0);
        shiftLeft = std::max(8 - width, 0);
    }

    uint32_t From(uint32_t pixel) const { return (pixel & mask) >> shiftRight << shiftLeft & 0xFF; }

    uint32_t mask;
    int shiftRight = 0;
    int shiftLeft = 0;
};

uint32_t WidenedAlpha(const MaskedChannel& channel, uint32_t pixel)
{
    const uint32_t alpha = channel.From(pixel);
    if (channel.shiftLeft == 7)
        return alpha != 0 ? 255 : 0;
    return channel.shiftLeft >= 4 ? alpha | alpha >> 4 : alpha;
}

void DecodeMasked(const Header& header, const Image& stored, Image& image)
{
    const MaskedChannel red(header[Field::RedMask]);
    const MaskedChannel green(header[Field::GreenMask]);
    const MaskedChannel blue(header[Field::BlueMask]);
    const MaskedChannel alpha(header[Field::AlphaMask]);
    const bool hasAlpha = header[Field::FormatFlags] & kFormatHasAlpha;
    const int step = stored.format.BytesPerPixel();
    const uint8_t* source = stored.pixels.Bytes();
    for (uint32_t& pixel : image.Pixels())
    {
        const uint32_t value = LoadLittle(source, step);
        pixel = PackPixel(red.From(value), green.From(value), blue.From(value),
                          hasAlpha ? WidenedAlpha(alpha, value) : 255);
        source += step;
    }
}

bool ReadAndDecode(const Header& header, Image& image, IImageStream& stream)
{
    if (PromisedBytes(header, image) > static_cast<uint64_t>(stream.Remaining()) ||
        !ReadOrLocatePixels(image, stream, nullptr))
        return false;
    const Image stored = std::move(image);
    if (!AllocateDecoded(image, stored.width, stored.height))
        return false;
    if (stored.format.IsCompressed())
        Dxt::Decode(stored.pixels.Bytes(), stored.format.dxtVariant, image.width, image.height, image.pixels.Bytes());
    else
        DecodeMasked(header, stored, image);
    return true;
}

uint32_t MultipliedByAlpha(uint32_t pixel)
{
    const uint32_t alpha = AlphaOf(pixel);
    return PackPixel(RedOf(pixel) * alpha >> 8, GreenOf(pixel) * alpha >> 8, BlueOf(pixel) * alpha >> 8, alpha);
}

void CompressBlock(const Image& image, int left, int top, DxtVariant variant, uint8_t* block)
{
    std::array<uint32_t, Dxt::kBlockPixels> pixels;
    for (int index = 0; index < Dxt::kBlockPixels; ++index)
    {
        const uint32_t pixel = image.At(std::min(left + index % Dxt::kBlockSide, image.width - 1),
                                        std::min(top + index / Dxt::kBlockSide, image.height - 1));
        pixels[index] = Dxt::IsPremultiplied(variant) ? MultipliedByAlpha(pixel) : pixel;
    }
    const int withAlphaPart = Dxt::HasExplicitAlpha(variant) ? squish::kDxt3 : squish::kDxt5;
    const int method = variant == DxtVariant::DXT1 ? squish::kDxt1 : withAlphaPart;
    squish::Compress(reinterpret_cast<const squish::u8*>(pixels.data()), block,
                     method | squish::kColourIterativeClusterFit);
}

Header MakeHeader(const Image& image, DxtVariant variant, size_t dataSize)
{
    Header header;
    header.Set(Field::Magic, kDdsMagic);
    header.Set(Field::HeaderSize, kHeaderSize);
    header.Set(Field::Flags, kFlagsAlwaysSet | kFlagMipmapCount | kFlagLinearSize);
    header.Set(Field::Height, image.height);
    header.Set(Field::Width, image.width);
    header.Set(Field::LinearSize, static_cast<uint32_t>(dataSize));
    header.Set(Field::MipmapCount, 1);
    header.Set(Field::FormatSize, kFormatSize);
    header.Set(Field::FormatFlags, kFormatHasFourCC);
    header.Set(Field::FourCC, kFourCCs[static_cast<size_t>(variant)]);
    header.Set(Field::Caps, kCapsTexture);
    return header;
}

} // namespace

bool ReadDDS(Image& image, IImageStream& stream, bool decode, int64_t* dataOffset)
{
    Header header;
    if (!stream.ReadAll(header.bytes.data(), std::ssize(header.bytes)) || header[Field::HeaderSize] != kHeaderSize ||
        header[Field::FormatSize] != kFormatSize)
        return false;

    Image result;
    const std::optional<PixelFormat> format = StoredFormat(header);
    if (!format || !Describe(result, header[Field::Width], header[Field::Height], *format))
        return false;
    const bool read = decode ? ReadAndDecode(header, result, stream)
                             : format->IsCompressed() && ReadOrLocatePixels(result, stream, dataOffset);
    if (read)
        image = std::move(result);
    return read;
}

bool WriteDDS(const Image& image, IImageStream& stream, DxtVariant variant)
{
    if (variant < DxtVariant::DXT1 || variant > DxtVariant::DXT5)
        return false;
    FileBytes blocks(PixelFormat::ForDxt(variant).DataSize(image.width, image.height));
    uint8_t* block = blocks.data();
    for (int top = 0; top < image.height; top += Dxt::kBlockSide)
    {
        for (int left = 0; left < image.width; left += Dxt::kBlockSide, block += Dxt::BlockBytes(variant))
            CompressBlock(image, left, top, variant, block);
    }
    const Header header = MakeHeader(image, variant, blocks.size());
    return stream.WriteAll(header.bytes.data(), std::ssize(header.bytes)) &&
           stream.WriteAll(blocks.data(), std::ssize(blocks));
}

} // namespace BitmapIO
