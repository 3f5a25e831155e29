#include "engine/sound/drivers/software_group.h"

#include "engine/core/float_to_int.h"
#include "engine/sound/drivers/stream_ring.h"

#include <algorithm>
#include <cstring>

namespace Engine::Sound
{
namespace
{

constexpr int kVolumeBits = 8;

template <size_t kChannels>
void AddFrames(int32_t* mix, const int16_t* source, size_t count, int16_t volume)
{
    for (size_t i = 0; i < count; ++i)
    {
        mix[2 * i] += (source[i * kChannels] * volume) >> kVolumeBits;
        mix[2 * i + 1] += (source[i * kChannels + kChannels - 1] * volume) >> kVolumeBits;
    }
}

size_t BytesPerSample(SampleFormat format)
{
    return static_cast<size_t>(BitsPerSample(format) / 8);
}

} // namespace

class SoundGroupSoftware::SoundVoiceSoftware final : public SoundVoiceBase
{
public:
    explicit SoundVoiceSoftware(SoundGroupSoftware& group) : SoundVoiceBase(group.GetCategory()), m_group(group) {}

    void CreateRing()
    {
        m_ring.emplace(m_group.m_stream, m_group.m_resampling,
                       std::bind_front(&SoundGroupSoftware::StoreSamples, &m_group));
    }

    bool Play(const SoundPlayParams& params) override
    {
        if (m_ring)
        {
            m_ring->Prepare(params.startFrame, params.loop);
            m_ring->BeginPlaying();
        }
        m_cursor = m_ring ? 0 : params.startFrame;
        ApplyPlayParams(params);
        m_playing = m_cursor >= 0 && m_cursor < GetFrameCount();
        return GetFrameCount() > 0;
    }

    bool Stop() override
    {
        m_playing = false;
        return true;
    }

    bool SetVolume(float volume) override
    {
        const int32_t scaled = FloatToInt(GetEffectiveVolume(volume) * (1 << kVolumeBits));
        m_volume = static_cast<int16_t>(std::clamp<int32_t>(scaled, INT16_MIN, INT16_MAX));
        return true;
    }

    bool IsStopped() const override { return !m_playing; }

    int64_t GetPosition(bool unwrapped) const override
    {
        if (m_ring)
            return m_ring->GetPosition(m_cursor, unwrapped);
        return m_playing ? m_cursor : std::max<int64_t>(m_group.GetLength() - 1, 0);
    }

    void SetPosition(int64_t frame) override
    {
        if (!m_ring)
            return;
        m_ring->Prepare(frame, m_group.GetState().prepareLooping);
        m_cursor = 0;
        if (m_playing)
            m_ring->BeginPlaying();
    }

    void UpdateStream() override
    {
        if (m_ring && m_playing && !m_ring->Refill(m_cursor))
            Stop();
    }

    void AddTo(std::span<int32_t> mix)
    {
        while (m_playing && mix.size() >= 2)
        {
            const size_t count = std::min(mix.size() / 2, static_cast<size_t>(GetFrameCount() - m_cursor));
            const int16_t* const source = m_group.m_samples.data() + m_cursor * GetChannels();
            if (m_volume != 0)
                (GetChannels() == 1 ? AddFrames<1> : AddFrames<2>)(mix.data(), source, count, m_volume);

            mix = mix.subspan(2 * count);
            m_cursor += static_cast<int64_t>(count);
            if (m_cursor == GetFrameCount())
            {
                m_cursor = 0;
                m_playing = m_ring || GetPlayParams().loop;
            }
        }
    }

private:
    int32_t GetChannels() const { return ChannelCount(m_group.m_stream.GetFormat()); }
    int64_t GetFrameCount() const { return std::ssize(m_group.m_samples) / GetChannels(); }

    SoundGroupSoftware& m_group;
    std::optional<CStreamRing> m_ring;
    /// The next frame of the group's samples.
    int64_t m_cursor = 0;
    int16_t m_volume = 1 << kVolumeBits;
    bool m_playing = false;
};

void SoundGroupSoftware::CreateBuffers()
{
    if (GetVoiceCount() == 0 || !m_stream.Open())
        return;
    m_resampling.step = std::max<int64_t>(m_stream.GetSampleRate() * ResampleState::kOne / m_outputRate, 1);

    if (IsStreamed())
    {
        m_stream.LoadFilesToMemory();
        m_samples.resize(static_cast<size_t>(CStreamRing::kFrames * ChannelCount(m_stream.GetFormat())));
        static_cast<SoundVoiceSoftware&>(GetVoice(0)).CreateRing();
        return;
    }

    const std::vector<uint8_t> frames = m_stream.ReadAllResampled(m_resampling);
    m_stream.Close();
    m_samples.resize(frames.size() / BytesPerSample(m_stream.GetFormat()));
    StoreSamples(0, frames);
}

void SoundGroupSoftware::MixVoices(std::span<int32_t> mix)
{
    for (const auto& voice : GetVoices())
        static_cast<SoundVoiceSoftware&>(*voice).AddTo(mix);
}

std::unique_ptr<SoundVoiceBase> SoundGroupSoftware::CreateVoice()
{
    return std::make_unique<SoundVoiceSoftware>(*this);
}

void SoundGroupSoftware::StoreSamples(size_t offset, std::span<const uint8_t> bytes)
{
    const SampleFormat format = m_stream.GetFormat();
    int16_t* const destination = m_samples.data() + offset / BytesPerSample(format);
    if (BytesPerSample(format) == 1)
        std::ranges::transform(bytes, destination, [format](uint8_t sample) {
            return static_cast<int16_t>((sample - SilenceByte(format)) * 256);
        });
    else if (!bytes.empty())
        std::memcpy(destination, bytes.data(), bytes.size());
}

} // namespace Engine::Sound
