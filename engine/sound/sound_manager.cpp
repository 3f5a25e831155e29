#include "engine/sound/sound_manager.h"

#include "engine/core/exception.h"
#include "engine/sound/drivers/sound_driver.h"
#include "engine/sound/drivers/sound_group.h"
#include "engine/sound/sample_registry.h"

namespace Engine::Sound
{

CSoundManager& CSoundManager::Instance()
{
    static CSoundManager instance;
    return instance;
}

bool CSoundManager::Init()
{
    m_registry = MakeRef<CSampleRegistry>();
    return true;
}

void CSoundManager::Shutdown()
{
    m_registry.Reset();
}

void CSoundManager::Lock()
{
    if (m_driver)
        m_driver->GetLock().Lock();
}

void CSoundManager::Unlock()
{
    if (m_driver)
        m_driver->GetLock().Unlock();
}

void CSoundManager::SetMasterVolume(SoundCategory category, float volume)
{
    if (m_masterVolumes[static_cast<int>(category)].exchange(volume) != volume)
        RefreshVolumes(category);
}

void CSoundManager::RefreshVolumes(SoundCategory category)
{
    if (!m_registry)
        return;

    const SoundLock lock;
    for (const auto& [name, entry] : m_registry->GetSamples())
        if (entry.file->GetGroup()->GetCategory() == category)
            for (const auto& voice : entry.file->GetGroup()->GetVoices())
                voice->RefreshVolume();
}

void CSoundManager::CreateSample(CSample& sample)
{
    SoundGroupBase& group = *sample.GetGroup();
    SoundGroupState& state = group.GetState();
    if (state.created)
        return;

    // The slow part needs no lock: the mixing thread keeps away from a group until it is marked as created.
    if (!m_driver || !group.CreateVoices())
        throw CException("CSoundManager::CreateSample(...) : FAILED");
    group.CreateBuffers();
    for (const auto& voice : group.GetVoices())
    {
        voice->SetSampleGain(state.volume);
        if (state.prepareOnCreate)
            voice->SetPosition(0);
    }

    const SoundLock lock;
    m_driver->AddGroup(sample.GetGroup());
    state.deferred = false;
    state.created = true;
}

} // namespace Engine::Sound
