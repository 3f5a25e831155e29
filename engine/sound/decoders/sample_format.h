#pragma once

#include <cstdint>

namespace Engine::Sound
{

/// 8-bit samples are unsigned, 16-bit ones signed. A frame is one sample of each channel, the left first.
enum class SampleFormat
{
    Mono8 = 0,
    Mono16 = 1,
    Stereo8 = 2,
    Stereo16 = 3,
};

constexpr int32_t ChannelCount(SampleFormat format)
{
    return format == SampleFormat::Mono8 || format == SampleFormat::Mono16 ? 1 : 2;
}

constexpr int32_t BitsPerSample(SampleFormat format)
{
    return format == SampleFormat::Mono8 || format == SampleFormat::Stereo8 ? 8 : 16;
}

constexpr int32_t BytesPerFrame(SampleFormat format)
{
    return ChannelCount(format) * BitsPerSample(format) / 8;
}

constexpr uint8_t SilenceByte(SampleFormat format)
{
    return BitsPerSample(format) == 8 ? 128 : 0;
}

/// For one or two channels of 8 or 16 bits.
constexpr SampleFormat MakeSampleFormat(int32_t channels, int32_t bits)
{
    if (channels == 1)
        return bits == 8 ? SampleFormat::Mono8 : SampleFormat::Mono16;
    return bits == 8 ? SampleFormat::Stereo8 : SampleFormat::Stereo16;
}

} // namespace Engine::Sound
