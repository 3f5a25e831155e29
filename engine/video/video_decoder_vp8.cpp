#include "engine/video/video_decoder_vp8.h"

#include "engine/core/archive.h"
#include "engine/image/bitmap.h"
#include "engine/video/yuv_conversion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

namespace Engine
{
namespace
{
constexpr uint16_t kIvfHeaderSize = 32;

struct IvfFrameHeader
{
    uint32_t size = 0;
    uint64_t timestamp = 0;
};

IvfFrameHeader ReadFrameHeader(CArchive& archive)
{
    IvfFrameHeader header;
    archive.Serialize(header.size, header.timestamp);
    if (!archive.CanHold(header.size, 1))
        throw CException("Archive serialization error: Cannot read %d bytes, %d readed", header.size,
                         archive.GetStream().BytesLeft());
    return header;
}

/// A key frame starts with its tag, a start code and its size, 14 bits a side; other frames state none.
constexpr uint32_t kKeyFrameHeaderSize = 10;

/// The size that a key frame of `frameBytes` bytes states, if it could hold that picture: every macroblock of one
/// codes its own modes, with probabilities that a key frame cannot change, in more than one bit.
std::optional<CPoint> KeyFrameSize(std::span<const uint8_t> start, uint32_t frameBytes)
{
    constexpr uint8_t kInterFrameBit = 0x01;
    constexpr std::array<uint8_t, 3> kStartCode = {0x9D, 0x01, 0x2A};
    constexpr int kSideMask = 0x3FFF;
    constexpr int kMacroblockSide = 16;
    constexpr uint64_t kBitsPerByte = 8;
    if (start.size() < kKeyFrameHeaderSize || (start[0] & kInterFrameBit) != 0 ||
        !std::equal(kStartCode.begin(), kStartCode.end(), start.begin() + 3))
        return std::nullopt;

    const CPoint size((start[6] | start[7] << 8) & kSideMask, (start[8] | start[9] << 8) & kSideMask);
    const auto macroblocks = [](int side) {
        return static_cast<uint64_t>((side + kMacroblockSide - 1) / kMacroblockSide);
    };
    if (uint64_t{frameBytes} * kBitsPerByte < macroblocks(size.x) * macroblocks(size.y))
        return std::nullopt;
    return size;
}

void Require(bool condition, const char* failure)
{
    if (!condition)
        throw CException("CVideoDecoderVP8::Init() : FAILED : %s", failure);
}
} // namespace

struct CVideoDecoderVP8::Codec
{
    Codec()
    {
        if (vpx_codec_dec_init(&context, vpx_codec_vp8_dx(), nullptr, 0) != VPX_CODEC_OK)
            throw CException("vpx_codec_dec_init : FAILED");
    }
    ~Codec() { vpx_codec_destroy(&context); }

    vpx_codec_ctx_t context{};
    /// The library's own, and good until it decodes again.
    const vpx_image_t* image = nullptr;
};

CVideoDecoderVP8::CVideoDecoderVP8() = default;
CVideoDecoderVP8::~CVideoDecoderVP8() = default;

void CVideoDecoderVP8::Init(CStream& stream)
{
    m_stream = &stream;
    ReadHeader();
    MeasureFrames();
    m_codec = std::make_unique<Codec>();
}

void CVideoDecoderVP8::ReadHeader()
{
    CArchive archive(*m_stream, CArchive::Mode::Read);
    Require(archive.Read<uint32_t>() == FourCC("DKIF"), "Wrong file ID");
    [[maybe_unused]] const uint16_t version = archive.ReadWord();
    Require(archive.ReadWord() == kIvfHeaderSize, "Wrong header size");
    Require(archive.Read<uint32_t>() == FourCC("VP80"), "Wrong codec ID");

    uint16_t width = 0, height = 0;
    int32_t rate = 0, scale = 0, frameCount = 0, reserved = 0;
    archive.Serialize(width, height, rate, scale, frameCount, reserved);
    Require(rate > 0 && scale >= 0, "Wrong frame rate");

    m_size = {width, height};
    const CPoint timeBase = Geometry::ReduceFraction(scale, rate);
    m_secondsPerTick = static_cast<float>(static_cast<double>(timeBase.x) / timeBase.y);
}

void CVideoDecoderVP8::MeasureFrames()
{
    CArchive archive(*m_stream, CArchive::Mode::Read);
    const int32_t firstFrame = m_stream->Tell();
    while (m_stream->BytesLeft() > 0)
    {
        const IvfFrameHeader header = ReadFrameHeader(archive);
        m_duration = m_secondsPerTick * static_cast<double>(header.timestamp);

        std::array<uint8_t, kKeyFrameHeaderSize> start{};
        const uint32_t peeked = std::min<uint32_t>(header.size, kKeyFrameHeaderSize);
        archive.ReadBytes(start.data(), peeked);
        if (const std::optional<CPoint> picture = KeyFrameSize({start.data(), peeked}, header.size))
            m_largestPicture = {std::max(m_largestPicture.x, picture->x), std::max(m_largestPicture.y, picture->y)};
        m_stream->Skip(static_cast<int32_t>(header.size - peeked));
    }
    m_stream->Seek(firstFrame);
}

bool CVideoDecoderVP8::DecodeFrame(double time)
{
    if (time <= m_lastTime)
        return false;

    CArchive archive(*m_stream, CArchive::Mode::Read);
    while (m_stream->BytesLeft() > 0)
    {
        const IvfFrameHeader header = ReadFrameHeader(archive);
        m_frameBytes.resize(header.size);
        archive.ReadBytes(m_frameBytes.data(), header.size);

        m_codec->image = nullptr;
        const uint8_t* const bytes = header.size > 0 ? m_frameBytes.data() : nullptr;
        if (vpx_codec_decode(&m_codec->context, bytes, header.size, nullptr, 0) != VPX_CODEC_OK)
            throw CException("vpx_codec_decode : FAILED");

        m_lastTime = m_secondsPerTick * static_cast<double>(header.timestamp);
        if (m_lastTime < time)
            continue;
        vpx_codec_iter_t iterator = nullptr;
        m_codec->image = vpx_codec_get_frame(&m_codec->context, &iterator);
        // A hidden frame, such as an alternate reference, carries the time of the picture that follows it.
        if (m_codec->image)
            return false;
    }
    return true;
}

void CVideoDecoderVP8::ConvertFrame(const Graphics::PixelFormat& textureFormat, Graphics::CBitmap& bitmap)
{
    const vpx_image_t* const image = m_codec->image;
    if (!image)
        return;

    const auto plane = [image](int index) { return YuvImage::Plane{image->planes[index], image->stride[index]}; };
    // A frame brings its own size, which need not be the header's.
    const YuvImage frame{std::min({static_cast<int>(image->d_w), m_size.x, bitmap.GetWidth()}),
                         std::min({static_cast<int>(image->d_h), m_size.y, bitmap.GetHeight()}), plane(VPX_PLANE_Y),
                         plane(VPX_PLANE_U), plane(VPX_PLANE_V)};

    const bool blueLow = textureFormat == Graphics::PixelFormatARGB8888;
    bitmap.SetFormat(blueLow ? Graphics::PixelFormatARGB8888 : Graphics::PixelFormatABGR8888);
    ConvertYuvToRgb(frame, bitmap.GetPixels(), bitmap.GetWidth(), blueLow);
}
} // namespace Engine
