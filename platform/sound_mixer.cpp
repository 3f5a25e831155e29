#include "platform/sound_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Platform
{
namespace
{

constexpr int kLowestFrequency = 100;
constexpr int kHighestFrequency = 200000;
constexpr size_t kLargestBuffer = 0x7FFFFFFF;

constexpr int kFractionBits = 32;
constexpr uint64_t kOneFrame = uint64_t{1} << kFractionBits;

constexpr size_t kBlockFrames = 512;

bool IsPlayable(int frequency)
{
    return frequency >= kLowestFrequency && frequency <= kHighestFrequency;
}

float ToGain(int hundredthsOfDecibel)
{
    if (hundredthsOfDecibel <= CSoundBuffer::kSilent)
        return 0.0f;
    return std::pow(10.0f, static_cast<float>(hundredthsOfDecibel) / 2000.0f);
}

struct StereoGain
{
    float left;
    float right;
};

template <size_t kChannels>
void AddFrames(float* mix, const int16_t* source, size_t count, StereoGain gain)
{
    for (size_t i = 0; i < count; ++i)
    {
        mix[2 * i] += gain.left * source[i * kChannels];
        mix[2 * i + 1] += gain.right * source[i * kChannels + kChannels - 1];
    }
}

/// Adds one frame that lies between two of the source's.
template <size_t kChannels>
void AddBetween(float* mix, const int16_t* before, const int16_t* after, uint64_t position, StereoGain gain)
{
    // 15 bits, so that the product with the difference of two samples fits.
    constexpr int kWeightBits = 15;
    const auto weight = static_cast<int32_t>(static_cast<uint32_t>(position) >> (kFractionBits - kWeightBits));
    const auto sample = [&](size_t channel) {
        return static_cast<float>(before[channel] + ((after[channel] - before[channel]) * weight >> kWeightBits));
    };
    mix[0] += gain.left * sample(0);
    mix[1] += gain.right * sample(kChannels - 1);
}

template <size_t kChannels>
void AddInterpolated(float* mix, const int16_t* samples, uint64_t position, uint64_t step, size_t count,
                     StereoGain gain)
{
    for (size_t i = 0; i < count; ++i, position += step)
    {
        const int16_t* const frame = samples + (position >> kFractionBits) * kChannels;
        AddBetween<kChannels>(mix + 2 * i, frame, frame + kChannels, position, gain);
    }
}

} // namespace

CSoundBuffer::CSoundBuffer(CSoundMixer& mixer, const PcmFormat& format, std::shared_ptr<std::vector<int16_t>> samples)
    : m_mixer(mixer), m_format(format), m_samples(std::move(samples)), m_frequency(format.rate)
{
    const std::lock_guard lock(m_mixer.m_mutex);
    m_mixer.m_buffers.push_back(this);
}

CSoundBuffer::~CSoundBuffer()
{
    const std::lock_guard lock(m_mixer.m_mutex);
    std::erase(m_mixer.m_buffers, this);
}

std::unique_ptr<CSoundBuffer> CSoundBuffer::Duplicate() const
{
    return std::unique_ptr<CSoundBuffer>(new CSoundBuffer(m_mixer, m_format, m_samples));
}

size_t CSoundBuffer::Write(size_t offset, std::span<const uint8_t> bytes)
{
    const auto sampleBytes = static_cast<size_t>(m_format.bitsPerSample / 8);
    const std::span<int16_t> room = std::span(*m_samples).subspan(std::min(offset / sampleBytes, m_samples->size()));
    bytes = bytes.first(std::min(bytes.size(), room.size() * sampleBytes));

    const std::lock_guard lock(m_mixer.m_mutex);
    if (sampleBytes == 1)
        std::ranges::transform(bytes, room.begin(),
                               [](uint8_t sample) { return static_cast<int16_t>((sample - 128) * 256); });
    else if (!bytes.empty())
        std::memcpy(room.data(), bytes.data(), bytes.size());
    return bytes.size();
}

void CSoundBuffer::Play(bool loop)
{
    const std::lock_guard lock(m_mixer.m_mutex);
    m_playing = true;
    m_looping = loop;
}

void CSoundBuffer::Stop()
{
    const std::lock_guard lock(m_mixer.m_mutex);
    m_playing = false;
}

bool CSoundBuffer::IsPlaying() const
{
    const std::lock_guard lock(m_mixer.m_mutex);
    return m_playing;
}

size_t CSoundBuffer::GetPlayCursor() const
{
    const std::lock_guard lock(m_mixer.m_mutex);
    return (m_position >> kFractionBits) * m_format.FrameBytes();
}

bool CSoundBuffer::SetPlayCursor(size_t offset)
{
    const size_t frame = offset / m_format.FrameBytes();
    if (frame >= GetFrameCount())
        return false;
    const std::lock_guard lock(m_mixer.m_mutex);
    m_position = frame * kOneFrame;
    return true;
}

bool CSoundBuffer::SetVolume(int volume)
{
    if (volume < kSilent || volume > 0)
        return false;
    const std::lock_guard lock(m_mixer.m_mutex);
    m_volume = volume;
    return true;
}

bool CSoundBuffer::SetPan(int pan)
{
    if (pan < kSilent || pan > -kSilent)
        return false;
    const std::lock_guard lock(m_mixer.m_mutex);
    m_pan = pan;
    return true;
}

bool CSoundBuffer::SetFrequency(int frequency)
{
    if (!IsPlayable(frequency))
        return false;
    const std::lock_guard lock(m_mixer.m_mutex);
    m_frequency = frequency;
    return true;
}

template <size_t kChannels>
void CSoundBuffer::AddTo(std::span<float> mix)
{
    const StereoGain gain{ToGain(m_volume - std::max(m_pan, 0)), ToGain(m_volume + std::min(m_pan, 0))};
    const uint64_t step = static_cast<uint64_t>(m_frequency) * kOneFrame / CSoundMixer::kRate;
    const uint64_t end = GetFrameCount() * kOneFrame;
    const uint64_t lastFrame = end - kOneFrame;
    const int16_t* const samples = m_samples->data();

    while (m_playing && !mix.empty())
    {
        const int16_t* const frame = samples + (m_position >> kFractionBits) * kChannels;
        const auto framesUpTo = [&](uint64_t limit) {
            return std::min<size_t>(mix.size() / 2, (limit - m_position + step - 1) / step);
        };

        size_t count = 1;
        if (step == kOneFrame)
        {
            count = framesUpTo(end);
            AddFrames<kChannels>(mix.data(), frame, count, gain);
        }
        else if (m_position < lastFrame)
        {
            count = framesUpTo(lastFrame);
            AddInterpolated<kChannels>(mix.data(), samples, m_position, step, count, gain);
        }
        else
        {
            AddBetween<kChannels>(mix.data(), frame, m_looping ? samples : frame, m_position, gain);
        }

        mix = mix.subspan(2 * count);
        m_position += count * step;
        if (m_position >= end)
        {
            m_playing = m_looping;
            m_position = m_looping ? m_position % end : 0;
        }
    }
}

std::unique_ptr<CSoundBuffer> CSoundMixer::CreateBuffer(const PcmFormat& format, size_t bytes)
{
    const bool known =
        (format.channels == 1 || format.channels == 2) && (format.bitsPerSample == 8 || format.bitsPerSample == 16);
    if (!known || !IsPlayable(format.rate) || bytes < format.FrameBytes() || bytes > kLargestBuffer)
        return nullptr;

    const size_t samples = bytes / format.FrameBytes() * static_cast<size_t>(format.channels);
    return std::unique_ptr<CSoundBuffer>(
        new CSoundBuffer(*this, format, std::make_shared<std::vector<int16_t>>(samples)));
}

void CSoundMixer::Mix(std::span<int16_t> output)
{
    const std::lock_guard lock(m_mutex);
    while (output.size() >= kChannels)
    {
        std::array<float, kBlockFrames * kChannels> block{};
        const std::span<float> mix(block.data(), std::min(block.size(), output.size() / kChannels * kChannels));
        for (CSoundBuffer* buffer : m_buffers)
        {
            if (buffer->m_playing && buffer->m_format.channels == 1)
                buffer->AddTo<1>(mix);
            else if (buffer->m_playing)
                buffer->AddTo<2>(mix);
        }

        std::ranges::transform(mix, output.begin(), [](float sum) {
            return static_cast<int16_t>(std::clamp<float>(sum, INT16_MIN, INT16_MAX));
        });
        output = output.subspan(mix.size());
    }
}

} // namespace Platform
