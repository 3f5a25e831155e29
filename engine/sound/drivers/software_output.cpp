#include "engine/sound/drivers/software_output.h"

#include "engine/core/directx_drivers.h"
#include "engine/core/log.h"
#include "engine/sound/drivers/device_buffer.h"
#include "engine/sound/drivers/software_group.h"

#include <algorithm>

namespace Engine::Sound
{
namespace
{

constexpr int64_t kWakeIntervalMicroseconds = 10'000;
constexpr size_t kChunkBytes = sizeof(MixedChunk);
constexpr size_t kChunkCount = 4;
constexpr std::string_view kRecordingName = "sound.wav";

} // namespace

bool CSoundOutput_DSound::Init(int32_t sampleRate)
{
    if (!CDirectXDrivers::Instance().DSInit())
        return false;
    m_buffer = CreateDeviceBuffer(SampleFormat::Stereo16, sampleRate, kChunkCount * kChunkBytes);
    if (!m_buffer)
    {
        CDirectXDrivers::Instance().DSDone();
        return false;
    }

    if (m_record)
        m_recorder.emplace();
    m_sampleRate = sampleRate;
    m_nextChunk = kChunkCount - 1;
    m_buffer->Play(true);
    StartMixing(kWakeIntervalMicroseconds);
    return true;
}

void CSoundOutput_DSound::Done()
{
    StopOutput();
    if (const std::optional<SoundRecorder> recorder = std::exchange(m_recorder, std::nullopt))
        recorder->WriteWaveFile(kRecordingName);
}

void CSoundOutput_DSound::PauseAll()
{
    const ScopedLock lock(GetLock());
    m_paused = true;
    if (m_buffer)
        m_buffer->Stop();
}

void CSoundOutput_DSound::ResumeAll()
{
    const ScopedLock lock(GetLock());
    m_paused = false;
    if (m_buffer)
        m_buffer->Play(true);
}

std::shared_ptr<SoundGroupBase> CSoundOutput_DSound::CreateGroup(int32_t channels, SoundCategory category)
{
    return std::make_shared<SoundGroupSoftware>(channels, category, m_sampleRate);
}

// The cursor may have left several chunks since the last wake; a chunk that was passed over would be heard twice.
void CSoundOutput_DSound::OnWake()
{
    const size_t playing = m_buffer->GetPlayCursor() / kChunkBytes;
    for (; m_nextChunk != playing; m_nextChunk = (m_nextChunk + 1) % kChunkCount)
        MixChunk(m_nextChunk);
}

void CSoundOutput_DSound::MixChunk(size_t chunk)
{
    std::array<int32_t, std::tuple_size_v<MixedChunk>> sums{};
    for (const auto& group : GetGroups())
        static_cast<SoundGroupSoftware&>(*group).MixVoices(sums);

    MixedChunk mixed;
    std::ranges::transform(sums, mixed.begin(), [](int32_t sum) {
        return static_cast<int16_t>(std::clamp<int32_t>(sum, INT16_MIN, INT16_MAX));
    });
    WriteDeviceBuffer(*m_buffer, chunk * kChunkBytes, {reinterpret_cast<const uint8_t*>(mixed.data()), kChunkBytes});
    if (m_recorder)
        m_recorder->Append(mixed);
}

void CSoundOutput_DSound::StopOutput()
{
    if (!IsStarted())
        return;
    StopMixing();

    // Nothing else holds the buffer.
    constexpr int kRemainingReferences = 0;
    m_buffer.reset();
    CLog::Instance().WriteLine("m_pDSB->Release() : %d", kRemainingReferences);
    CDirectXDrivers::Instance().DSDone();
}

} // namespace Engine::Sound
