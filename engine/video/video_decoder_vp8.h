#pragma once

#include "engine/video/video_decoder.h"

#include <memory>
#include <vector>

namespace Engine
{
/// VP8 frames in an IVF file.
class CVideoDecoderVP8 final : public CVideoDecoder
{
public:
    CVideoDecoderVP8();
    ~CVideoDecoderVP8() override;

    void Init(CStream& stream) override;
    CPoint GetSize() const override { return m_size; }
    CPoint GetLargestPicture() const override { return m_largestPicture; }
    double GetDuration() const override { return m_duration; }
    bool DecodeFrame(double time) override;
    void ConvertFrame(const Graphics::PixelFormat& textureFormat, Graphics::CBitmap& bitmap) override;

private:
    struct Codec;

    void ReadHeader();
    void MeasureFrames();

    CStream* m_stream = nullptr;
    std::unique_ptr<Codec> m_codec;
    CPoint m_size;
    /// Of the key frames, which alone state a size.
    CPoint m_largestPicture;
    /// The unit of the frames' timestamps.
    float m_secondsPerTick = 0.0f;
    double m_duration = 0.0;
    /// Of the frame that was decoded last.
    double m_lastTime = -1.0;
    std::vector<uint8_t> m_frameBytes;
};
} // namespace Engine
