#pragma once

#include "engine/sound/drivers/threaded_driver.h"

namespace Engine::Sound
{

/// The normal driver. Every voice has a buffer of its own on the sound device, which does the mixing.
class CSoundDriver_DSound final : public CSoundDriverThreaded
{
public:
    ~CSoundDriver_DSound() override { Done(); }

    bool Init(int32_t sampleRate) override;
    void Done() override;
    void PauseAll() override { SetPaused(true); }
    void ResumeAll() override { SetPaused(false); }
    std::shared_ptr<SoundGroupBase> CreateGroup(int32_t channels, SoundCategory category) override;

private:
    void OnThreadStart() override;
    void SetPaused(bool paused);
};

} // namespace Engine::Sound
