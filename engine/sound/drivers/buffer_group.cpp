#include "engine/sound/drivers/buffer_group.h"

#include "engine/core/float_to_int.h"
#include "engine/sound/drivers/device_buffer.h"
#include "engine/sound/drivers/stream_ring.h"

namespace Engine::Sound
{
namespace
{

class CBuffer_DSound final : public SoundVoiceBase
{
public:
    explicit CBuffer_DSound(SoundGroupDSound& group) : SoundVoiceBase(group.GetCategory()), m_group(group) {}

    void CreateStatic()
    {
        CSampleStream& stream = m_group.GetStream();
        const std::vector<uint8_t> frames = stream.ReadAll();
        stream.Close();
        m_buffer = CreateDeviceBuffer(stream.GetFormat(), stream.GetSampleRate(), frames.size());
        if (m_buffer)
            WriteDeviceBuffer(*m_buffer, 0, frames);
    }

    void CreateStreamed()
    {
        CSampleStream& stream = m_group.GetStream();
        stream.LoadFilesToMemory();
        m_buffer =
            CreateDeviceBuffer(stream.GetFormat(), stream.GetSampleRate(), CStreamRing::kFrames * GetFrameBytes());
        if (m_buffer)
            m_ring.emplace(stream, ResampleState(), [this](size_t offset, std::span<const uint8_t> bytes) {
                WriteDeviceBuffer(*m_buffer, offset, bytes);
            });
    }

    void ShareSound(const CBuffer_DSound& first)
    {
        if (first.m_buffer)
            m_buffer = first.m_buffer->Duplicate();
    }

    // A sound that is held whole always starts at its beginning.
    bool Play(const SoundPlayParams& params) override
    {
        if (!Stop())
            return false;
        if (m_ring)
            m_ring->Prepare(m_group.ToSourceFrames(params.startFrame), params.loop);
        ApplyPlayParams(params);
        m_buffer->SetPlayCursor(0);
        StartBuffer();
        return true;
    }

    bool Stop() override
    {
        if (!m_buffer)
            return false;
        m_buffer->Stop();
        m_paused = false;
        return true;
    }

    bool Pause() override
    {
        if (!IsStopped())
        {
            m_buffer->Stop();
            m_paused = true;
        }
        return m_buffer != nullptr;
    }

    bool Resume() override
    {
        if (std::exchange(m_paused, false))
            StartBuffer();
        return m_buffer != nullptr;
    }

    bool SetVolume(float volume) override
    {
        return m_buffer && m_buffer->SetVolume(ToDeviceVolume(GetEffectiveVolume(volume)));
    }
    bool SetPan(float pan) override { return m_buffer && m_buffer->SetPan(ToDevicePan(pan)); }

    bool SetFrequency(float factor) override
    {
        return m_buffer &&
               m_buffer->SetFrequency(RoundToInt(static_cast<double>(factor) * m_group.GetStream().GetSampleRate()));
    }

    bool IsStopped() const override { return !m_buffer || !m_buffer->IsPlaying(); }

    int64_t GetPosition(bool unwrapped) const override
    {
        if (!m_buffer)
            return 0;
        return m_group.ToOutputFrames(m_ring ? m_ring->GetPosition(GetCursor(), unwrapped) : GetCursor());
    }

    void SetPosition(int64_t frame) override
    {
        if (!m_ring)
            return;
        const bool playing = !IsStopped();
        m_buffer->Stop();
        m_ring->Prepare(m_group.ToSourceFrames(frame), m_group.GetState().prepareLooping);
        m_buffer->SetPlayCursor(0);
        if (playing)
            StartBuffer();
    }

    void UpdateStream() override
    {
        if (m_ring && !IsStopped() && !m_ring->Refill(GetCursor()))
            Stop();
    }

private:
    size_t GetFrameBytes() const { return static_cast<size_t>(BytesPerFrame(m_group.GetStream().GetFormat())); }
    int64_t GetCursor() const { return static_cast<int64_t>(m_buffer->GetPlayCursor() / GetFrameBytes()); }

    void StartBuffer()
    {
        if (m_ring)
            m_ring->BeginPlaying();
        m_buffer->Play(m_ring || GetPlayParams().loop);
    }

    SoundGroupDSound& m_group;
    /// Null when the sample could not be loaded.
    std::unique_ptr<Platform::CSoundBuffer> m_buffer;
    std::optional<CStreamRing> m_ring;
    /// Stopped in mid-play by `Pause`.
    bool m_paused = false;
};

} // namespace

void SoundGroupDSound::CreateBuffers()
{
    if (GetVoiceCount() == 0 || !m_stream.Open())
        return;

    auto& first = static_cast<CBuffer_DSound&>(GetVoice(0));
    IsStreamed() ? first.CreateStreamed() : first.CreateStatic();
    for (const auto& voice : GetVoices().subspan(1))
        static_cast<CBuffer_DSound&>(*voice).ShareSound(first);
}

int64_t SoundGroupDSound::ToOutputFrames(int64_t sourceFrames) const
{
    return sourceFrames == 0 ? 0 : sourceFrames * m_outputRate / m_stream.GetSampleRate();
}

int64_t SoundGroupDSound::ToSourceFrames(int64_t outputFrames) const
{
    return outputFrames * m_stream.GetSampleRate() / m_outputRate;
}

std::unique_ptr<SoundVoiceBase> SoundGroupDSound::CreateVoice()
{
    return std::make_unique<CBuffer_DSound>(*this);
}

} // namespace Engine::Sound
