#include "engine/image/pixel_conversion.h"

#include "engine/image/bitmap_data.h"
#include "engine/image/byte_order.h"
#include "engine/image/dither_matrix.h"
#include "engine/image/dxt_decoder.h"
#include "engine/image/pvrtc/decoder.h"

#include <array>
#include <cstring>

namespace Engine::Graphics
{
namespace
{

template <class Byte>
struct Rows
{
    Rows(Byte* first, int givenPitch, int width, const PixelFormat& pixelFormat)
        : bytes(first), pitch(givenPitch != 0 ? givenPitch : ptrdiff_t{width} * pixelFormat.BytesPerPixel()),
          format(pixelFormat)
    {
    }

    Byte* Row(int y) const { return bytes + y * pitch; }

    Byte* bytes;
    ptrdiff_t pitch;
    const PixelFormat& format;
};

struct Job
{
    int width;
    int height;
    Rows<const uint8_t> source;
    Rows<uint8_t> target;
    Dither colorDither;
    Dither alphaDither;
};

struct ChannelLayout
{
    int bits;
    int shift;

    uint32_t Maximum() const { return static_cast<uint32_t>((uint64_t{1} << bits) - 1); }
};

/// Where in the dither matrix a channel starts. They differ so that the channels do not step up together.
struct DitherOrigin
{
    int row;
    int column;
};

constexpr DitherOrigin kGreenOrigin{117, 177};
constexpr DitherOrigin kRedOrigin{kGreenOrigin.row - 84, kGreenOrigin.column - 54};
constexpr DitherOrigin kBlueOrigin{kGreenOrigin.row + 60, kGreenOrigin.column - 60};
constexpr DitherOrigin kAlphaOrigin{kGreenOrigin.row + 6, kGreenOrigin.column - 144};

/// Takes one channel from its place and depth in the source to those in the target.
class CChannelConverter
{
public:
    CChannelConverter(ChannelLayout from, ChannelLayout to, Dither dither, DitherOrigin origin)
        : m_from(from), m_to(to), m_origin(origin)
    {
        if (from.bits == 0 || to.bits == 0)
        {
            m_from = m_to = {0, 0};
            return;
        }
        if (from.bits != to.bits)
            m_scale = ((uint64_t{1} << (to.bits + kScaleBits)) - 1) / from.Maximum();
        if (from.bits > to.bits)
            m_matrix = DitherMatrix::For(dither);
    }

    uint32_t Convert(uint32_t pixel, int x, int y) const
    {
        const uint32_t value = pixel >> m_from.shift & m_from.Maximum();
        auto scaled = static_cast<uint32_t>(value * m_scale >> kScaleBits);
        if (m_matrix.cells && scaled < m_to.Maximum() && RoundsUp(value, x, y))
            ++scaled;
        return scaled << m_to.shift;
    }

private:
    static constexpr int kScaleBits = 16;

    bool RoundsUp(uint32_t value, int x, int y) const
    {
        const ChannelLayout dropped{m_from.bits - m_to.bits, 0};
        const uint64_t cell = m_matrix.At(m_origin.row + y, m_origin.column + x);
        return (cell << dropped.bits >> DitherMatrix::kBits) < (value & dropped.Maximum());
    }

    ChannelLayout m_from;
    ChannelLayout m_to;
    DitherOrigin m_origin;
    uint64_t m_scale = uint64_t{1} << kScaleBits;
    DitherMatrix m_matrix;
};

/// Bits that no source channel supplies: opaque for a source without alpha, white for one without colour.
uint32_t FilledBits(const PixelFormat& from, const PixelFormat& to)
{
    const auto mask = [](int bits, int shift) { return bits != 0 ? ChannelLayout{bits, shift}.Maximum() << shift : 0; };
    uint32_t filled = from.alphaBits == 0 ? mask(to.alphaBits, to.alphaShift) : 0;
    if (from.redBits == 0 && from.greenBits == 0 && from.blueBits == 0)
        filled |= mask(to.redBits, to.redShift) | mask(to.greenBits, to.greenShift) | mask(to.blueBits, to.blueShift);
    return filled;
}

void ConvertChannels(const Job& job)
{
    const PixelFormat& from = job.source.format;
    const PixelFormat& to = job.target.format;
    const std::array<CChannelConverter, 4> channels{{
        {{from.redBits, from.redShift}, {to.redBits, to.redShift}, job.colorDither, kRedOrigin},
        {{from.greenBits, from.greenShift}, {to.greenBits, to.greenShift}, job.colorDither, kGreenOrigin},
        {{from.blueBits, from.blueShift}, {to.blueBits, to.blueShift}, job.colorDither, kBlueOrigin},
        {{from.alphaBits, from.alphaShift}, {to.alphaBits, to.alphaShift}, job.alphaDither, kAlphaOrigin},
    }};
    const uint32_t filled = FilledBits(from, to);
    const int sourceBytes = from.BytesPerPixel();
    const int targetBytes = to.BytesPerPixel();
    for (int y = 0; y < job.height; ++y)
    {
        const uint8_t* source = job.source.Row(y);
        uint8_t* target = job.target.Row(y);
        for (int x = 0; x < job.width; ++x, source += sourceBytes, target += targetBytes)
        {
            const uint32_t pixel = LoadLittle(source, sourceBytes);
            uint32_t result = filled;
            for (const CChannelConverter& channel : channels)
                result |= channel.Convert(pixel, x, y);
            StoreLittle(target, result, targetBytes);
        }
    }
}

/// Runs a function over 32-bit source pixels; the type of its result is the target pixel.
template <class Function>
void MapPixels(const Job& job, Function convert)
{
    const int width = job.width;
    for (int y = 0; y < job.height; ++y)
    {
        const uint8_t* source = job.source.Row(y);
        uint8_t* target = job.target.Row(y);
        for (int x = 0; x < width; ++x)
        {
            uint32_t pixel;
            std::memcpy(&pixel, source + x * sizeof pixel, sizeof pixel);
            const auto result = convert(pixel);
            std::memcpy(target + x * sizeof result, &result, sizeof result);
        }
    }
}

uint16_t ToRgba4444(uint32_t pixel)
{
    return static_cast<uint16_t>(RedOf(pixel) >> 4 << 12 | GreenOf(pixel) >> 4 << 8 | BlueOf(pixel) >> 4 << 4 |
                                 AlphaOf(pixel) >> 4);
}

void CopyRows(const Job& job)
{
    const ptrdiff_t rowBytes = ptrdiff_t{job.width} * job.source.format.BytesPerPixel();
    if (job.source.pitch == rowBytes && job.target.pitch == rowBytes)
    {
        std::memmove(job.target.bytes, job.source.bytes, rowBytes * job.height);
        return;
    }
    for (int y = 0; y < job.height; ++y)
        std::memmove(job.target.Row(y), job.source.Row(y), rowBytes);
}

void ConvertUncompressed(const Job& job)
{
    const auto goes = [&](const PixelFormat& from, const PixelFormat& to) {
        return job.source.format == from && job.target.format == to;
    };
    const bool dithered = job.colorDither != Dither::None || job.alphaDither != Dither::None;

    if (job.source.format == job.target.format)
        CopyRows(job);
    else if (goes(kDefaultPixelFormat, PixelFormatARGB8888) || goes(PixelFormatARGB8888, kDefaultPixelFormat))
        MapPixels(job, [](uint32_t pixel) { return SwapRedBlue(pixel); });
    else if (goes(kDefaultPixelFormat, PixelFormatRGBA4444) && !dithered)
        MapPixels(job, [](uint32_t pixel) { return ToRgba4444(pixel); });
    else
        ConvertChannels(job);
}

bool DecodeBlocks(const Job& job, uint8_t* pixels)
{
    const PixelFormat& format = job.source.format;
    if (format.compression == PixelCompression::PVRTC)
        return Pvrtc::Decode(job.source.bytes, format.pvrtcFourBits, job.width, job.height, pixels);
    Dxt::Decode(job.source.bytes, format.dxtVariant, job.width, job.height, pixels);
    return true;
}

bool ConvertCompressed(const Job& job)
{
    if (job.target.format == kDefaultPixelFormat && job.target.pitch == job.width * ptrdiff_t{sizeof(uint32_t)})
        return DecodeBlocks(job, job.target.bytes);

    CBitmapData decoded;
    if (!decoded.Create(job.width, job.height) || !DecodeBlocks(job, decoded.pixels.Bytes()))
        return false;
    ConvertUncompressed({job.width,
                         job.height,
                         {decoded.pixels.Bytes(), 0, job.width, decoded.format},
                         job.target,
                         job.colorDither,
                         job.alphaDither});
    return true;
}

} // namespace

bool ConvertPixelFormat(int width, int height, const PixelFormat& sourceFormat, const void* source, int sourcePitch,
                        const PixelFormat& targetFormat, void* target, int targetPitch, Dither colorDither,
                        Dither alphaDither)
{
    if (width <= 0 || height <= 0)
        return true;
    if (targetFormat.IsCompressed())
    {
        if (sourceFormat != targetFormat)
            return false;
        std::memmove(target, source, sourceFormat.DataSize(width, height));
        return true;
    }

    const Job job{width,
                  height,
                  {static_cast<const uint8_t*>(source), sourcePitch, width, sourceFormat},
                  {static_cast<uint8_t*>(target), targetPitch, width, targetFormat},
                  colorDither,
                  alphaDither};
    if (sourceFormat.IsCompressed())
        return ConvertCompressed(job);
    ConvertUncompressed(job);
    return true;
}

} // namespace Engine::Graphics
