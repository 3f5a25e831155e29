#include "engine/core/float_to_int.h"
#include "engine/image/codecs/codecs.h"

#include <algorithm>

namespace BitmapIO
{
namespace
{

using Engine::Graphics::PackPixel;

constexpr uint32_t kVersion = 1;
constexpr uint32_t kMaxChannels = 24;
constexpr uint32_t kModeRgb = 3;
constexpr uint32_t kModeCmyk = 4;
constexpr uint32_t kRaw = 0;
constexpr uint32_t kPackBits = 1;
constexpr int kSectionsBeforeImage = 3;
constexpr int kBestPackBitsRatio = 64;

/// What a packed row does not fill stays zero; what it has too much of is dropped.
void UnpackBits(std::span<const uint8_t> packed, std::span<uint8_t> row)
{
    constexpr size_t kNoOperation = 128;
    while (packed.size() > 1 && !row.empty())
    {
        const size_t code = packed.front();
        packed = packed.subspan(1);
        if (code == kNoOperation)
            continue;
        const bool literal = code < kNoOperation;
        const size_t count = std::min(literal ? std::min(code + 1, packed.size()) : 257 - code, row.size());
        if (literal)
            std::copy_n(packed.begin(), count, row.begin());
        else
            std::fill_n(row.begin(), count, packed.front());
        packed = packed.subspan(literal ? count : 1);
        row = row.subspan(count);
    }
}

/// Reads the merged picture of a layered document.
class CPsdReader
{
public:
    explicit CPsdReader(IImageStream& stream) : m_stream(stream) {}

    bool Read(Image& image) { return ReadHeader() && SkipSections() && ReadChannels() && Compose(image); }

private:
    bool ReadNumber(uint32_t& value, int size)
    {
        uint8_t bytes[sizeof value];
        if (!m_stream.ReadAll(bytes, size))
            return false;
        value = LoadBig(bytes, size);
        return true;
    }

    bool ReadHeader()
    {
        constexpr int kReservedBytes = 6;
        uint32_t version = 0;
        if (!m_stream.Skip(sizeof kPsdMagic) || !ReadNumber(version, 2) || !m_stream.Skip(kReservedBytes) ||
            !ReadNumber(m_channelCount, 2) || !ReadNumber(m_height, 4) || !ReadNumber(m_width, 4) ||
            !ReadNumber(m_depth, 2) || !ReadNumber(m_mode, 2))
            return false;
        return version == kVersion && (m_mode == kModeRgb || m_mode == kModeCmyk) &&
               m_channelCount >= ColorChannelCount() && m_channelCount <= kMaxChannels && m_width != 0 &&
               m_height != 0 && Image::IsValidSize(m_width, m_height) &&
               (m_depth == 8 || m_depth == 16 || m_depth == 32);
    }

    bool SkipSections()
    {
        for (int section = 0; section < kSectionsBeforeImage; ++section)
        {
            uint32_t length = 0;
            if (!ReadNumber(length, 4) || !m_stream.Skip(length))
                return false;
        }
        return true;
    }

    bool ReadChannels()
    {
        uint32_t compression = 0;
        if (!ReadNumber(compression, 2) || (compression != kRaw && compression != kPackBits))
            return false;
        const auto size = static_cast<int64_t>(RowBytes() * RowCount());
        if (size / (compression == kRaw ? 1 : kBestPackBitsRatio) > m_stream.Remaining())
            return false;
        m_samples.resize(size);
        return compression == kRaw ? m_stream.ReadAll(m_samples.data(), size) : ReadPackedRows();
    }

    bool ReadPackedRows()
    {
        constexpr int kLengthBytes = 2;
        FileBytes lengths(RowCount() * kLengthBytes);
        if (!m_stream.ReadAll(lengths.data(), std::ssize(lengths)))
            return false;
        FileBytes packed;
        for (size_t row = 0; row < RowCount(); ++row)
        {
            packed.resize(LoadBig(&lengths[row * kLengthBytes], kLengthBytes));
            if (!m_stream.ReadAll(packed.data(), std::ssize(packed)))
                return false;
            UnpackBits(packed, std::span(m_samples).subspan(row * RowBytes(), RowBytes()));
        }
        return true;
    }

    bool Compose(Image& image) const
    {
        Image composed;
        if (!AllocateDecoded(composed, m_width, m_height))
            return false;
        const std::span<uint32_t> pixels = composed.Pixels();
        for (size_t index = 0; index < pixels.size(); ++index)
            pixels[index] = PixelAt(index);
        image = std::move(composed);
        return true;
    }

    uint32_t PixelAt(size_t index) const
    {
        const uint32_t alpha = m_channelCount > ColorChannelCount() ? Sample(ColorChannelCount(), index) : 255;
        if (m_mode == kModeRgb)
            return PackPixel(Sample(0, index), Sample(1, index), Sample(2, index), alpha);
        // Inks are stored inverted: 255 is none.
        const uint32_t black = Sample(3, index);
        return PackPixel(Sample(0, index) * black >> 8, Sample(1, index) * black >> 8, Sample(2, index) * black >> 8,
                         alpha);
    }

    uint32_t Sample(size_t channel, size_t index) const
    {
        const uint8_t* bytes = &m_samples[channel * m_height * RowBytes() + index * (m_depth / 8)];
        if (m_depth == 32 && m_mode == kModeRgb)
            return static_cast<uint8_t>(Engine::FloatToInt(std::bit_cast<float>(LoadBig(bytes)) * 255.5f));
        return bytes[0];
    }

    uint32_t ColorChannelCount() const { return m_mode == kModeRgb ? 3 : 4; }
    size_t RowBytes() const { return size_t{m_width} * m_depth / 8; }
    size_t RowCount() const { return size_t{m_height} * m_channelCount; }

    IImageStream& m_stream;
    uint32_t m_channelCount = 0;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_depth = 0;
    uint32_t m_mode = 0;
    /// Channel after channel, big-endian.
    FileBytes m_samples;
};

} // namespace

bool ReadPSD(Image& image, IImageStream& stream)
{
    return CPsdReader(stream).Read(image);
}

} // namespace BitmapIO
