#include "engine/sound/drivers/buffer_driver.h"

#include "engine/core/directx_drivers.h"
#include "engine/sound/drivers/buffer_group.h"
#include "platform/sound_device.h"

namespace Engine::Sound
{
namespace
{

constexpr int64_t kWakeIntervalMicroseconds = 50'000;

} // namespace

bool CSoundDriver_DSound::Init(int32_t sampleRate)
{
    if (!CDirectXDrivers::Instance().DSInit())
        return false;
    m_sampleRate = sampleRate;
    StartMixing(kWakeIntervalMicroseconds);
    return true;
}

void CSoundDriver_DSound::Done()
{
    if (!IsStarted())
        return;
    StopMixing();
    CDirectXDrivers::Instance().DSDone();
}

std::shared_ptr<SoundGroupBase> CSoundDriver_DSound::CreateGroup(int32_t channels, SoundCategory category)
{
    return std::make_shared<SoundGroupDSound>(channels, category, m_sampleRate);
}

void CSoundDriver_DSound::OnThreadStart()
{
    Platform::RaiseThreadPriority();
}

void CSoundDriver_DSound::SetPaused(bool paused)
{
    const ScopedLock lock(GetLock());
    m_paused = paused;
    for (const auto& group : GetGroups())
        for (const auto& voice : group->GetVoices())
            paused ? voice->Pause() : voice->Resume();
}

} // namespace Engine::Sound
