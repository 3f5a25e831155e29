#pragma once

#include "engine/sound/drivers/sound_recorder.h"
#include "engine/sound/drivers/threaded_driver.h"
#include "platform/sound_mixer.h"

#include <optional>

namespace Engine::Sound
{

/// Mixes all voices itself into one looping device buffer, and can record the mix.
class CSoundOutput_DSound final : public CSoundDriverThreaded
{
public:
    explicit CSoundOutput_DSound(bool record) : m_record(record) {}
    ~CSoundOutput_DSound() override { StopOutput(); }

    bool Init(int32_t sampleRate) override;
    /// Writes the recording to "sound.wav" in the current folder; throws CException when it cannot.
    void Done() override;
    void PauseAll() override;
    void ResumeAll() override;
    std::shared_ptr<SoundGroupBase> CreateGroup(int32_t channels, SoundCategory category) override;

private:
    void OnWake() override;
    void MixChunk(size_t chunk);
    void StopOutput();

    bool m_record;
    std::unique_ptr<Platform::CSoundBuffer> m_buffer;
    size_t m_nextChunk = 0;
    std::optional<SoundRecorder> m_recorder;
};

} // namespace Engine::Sound
