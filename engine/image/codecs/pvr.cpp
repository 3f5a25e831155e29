#include "engine/image/codecs/codecs.h"
#include "engine/image/pvrtc/block_layout.h"
#include "engine/image/pvrtc/compressor.h"

#include <algorithm>
#include <array>
#include <optional>

namespace BitmapIO
{
namespace
{

using namespace Engine::Graphics;

/// Byte offsets from the start of the file.
enum class Field
{
    HeaderSize = 0,
    Height = 4,
    Width = 8,
    Flags = 16,
    DataSize = 20,
    BitsPerPixel = 24,
    Magic = 44,
    SurfaceCount = 48,
};

constexpr uint32_t kHeaderSize = 52;
constexpr uint32_t kMagic = FourCC("PVR!");
constexpr uint32_t kTypeMask = 0xFF;
constexpr uint32_t kTypeTwoBits = 0x0C;
constexpr uint32_t kTypeFourBits = 0x0D;
constexpr uint32_t kTypeOpenGlTwoBits = 0x18;
constexpr uint32_t kTypeOpenGlFourBits = 0x19;
constexpr uint32_t kFlagTwiddled = 0x200;

struct Header
{
    std::array<uint8_t, kHeaderSize> bytes{};

    uint32_t operator[](Field field) const { return LoadLittle(&bytes[static_cast<size_t>(field)]); }
    void Set(Field field, uint32_t value) { StoreLittle(&bytes[static_cast<size_t>(field)], value); }
};

std::optional<PixelFormat> StoredFormat(const Header& header)
{
    const uint32_t type = header[Field::Flags] & kTypeMask;
    if (type == kTypeTwoBits || type == kTypeOpenGlTwoBits)
        return PixelFormatPVRTC2;
    if (type == kTypeFourBits || type == kTypeOpenGlFourBits)
        return PixelFormatPVRTC4;
    return std::nullopt;
}

/// A picture below 2 x 2 blocks is stored with fewer than the decoder reads. They were made to wrap around the
/// picture's edges, so they repeat across the decoder's blocks; without even one block's worth, the rest is zeros.
void RepeatStoredBlocks(Image& image, int64_t storedSize)
{
    const bool fourBits = image.format.pvrtcFourBits;
    const auto grid = Pvrtc::BlockGrid::ForDecoding(image.width, image.height, fourBits);
    const Pvrtc::BlockGrid stored{std::max(1, image.width / Pvrtc::BlockWidth(fourBits)),
                                  std::max(1, image.height / Pvrtc::kBlockHeight)};
    uint8_t* bytes = image.pixels.Bytes();
    const FileBytes blocks(bytes, bytes + std::min<int64_t>(storedSize, stored.Count() * Pvrtc::kBlockBytes));
    if (blocks.size() < stored.Count() * Pvrtc::kBlockBytes)
        return;
    for (int row = 0; row < grid.rows; ++row)
    {
        for (int column = 0; column < grid.columns; ++column)
            std::copy_n(&blocks[stored.ByteOffset(column % stored.columns, row % stored.rows)], Pvrtc::kBlockBytes,
                        bytes + grid.ByteOffset(column, row));
    }
}

bool ReadBlocks(Image& image, IImageStream& stream, int64_t storedSize)
{
    const auto size = static_cast<int64_t>(image.format.DataSize(image.width, image.height));
    const int64_t used = std::min(size, storedSize);
    if (!image.pixels.Allocate(size) || !stream.ReadAll(image.pixels.Bytes(), used) || !stream.Skip(storedSize - used))
        return false;
    if (used < size)
        RepeatStoredBlocks(image, used);
    return true;
}

} // namespace

bool IsPVR(IImageStream& stream, uint32_t firstWord)
{
    if (firstWord != kHeaderSize)
        return false;
    const int64_t start = stream.Tell();
    uint8_t magic[sizeof kMagic];
    stream.Seek(static_cast<int64_t>(Field::Magic));
    const bool matches = stream.ReadAll(magic, sizeof magic) && LoadLittle(magic) == kMagic;
    stream.Seek(start);
    return matches;
}

bool ReadPVR(Image& image, IImageStream& stream, bool decode, int64_t* dataOffset)
{
    Header header;
    if (!stream.ReadAll(header.bytes.data(), kHeaderSize))
        return false;
    Image stored;
    const std::optional<PixelFormat> format = StoredFormat(header);
    if (!format || !std::has_single_bit(header[Field::Width]) || !std::has_single_bit(header[Field::Height]) ||
        !Describe(stored, header[Field::Width], header[Field::Height], *format))
        return false;

    const int64_t storedSize = header[Field::DataSize];
    if (storedSize * 8 < static_cast<int64_t>(stored.PixelCount()) * format->bitsPerPixel ||
        storedSize > stream.Remaining())
        return false;
    if (!decode && dataOffset)
        *dataOffset = stream.Tell();
    else if (!ReadBlocks(stored, stream, storedSize))
        return false;
    image = decode ? stored.ToDefaultFormat() : std::move(stored);
    return true;
}

bool WritePVR(const Image& image, IImageStream& stream, bool fourBits)
{
    const FileBytes blocks = Pvrtc::Compress(image, fourBits);
    if (blocks.empty())
        return false;
    Header header;
    header.Set(Field::HeaderSize, kHeaderSize);
    header.Set(Field::Height, image.height);
    header.Set(Field::Width, image.width);
    header.Set(Field::Flags, kFlagTwiddled | (fourBits ? kTypeFourBits : kTypeTwoBits));
    header.Set(Field::DataSize, static_cast<uint32_t>(blocks.size()));
    header.Set(Field::BitsPerPixel, PixelFormat::ForPvrtc(fourBits).bitsPerPixel);
    header.Set(Field::Magic, kMagic);
    header.Set(Field::SurfaceCount, 1);
    return stream.WriteAll(header.bytes.data(), kHeaderSize) && stream.WriteAll(blocks.data(), std::ssize(blocks));
}

} // namespace BitmapIO
