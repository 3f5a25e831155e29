#pragma once

#include "engine/core/referenced.h"
#include "engine/sound/sound_types.h"

#include <atomic>

namespace Engine::Sound
{

class CSample;
class CSampleRegistry;
class CSoundDriver;

/// The process-wide hub of sound: the driver, the loaded samples and the two master volumes.
/// Main thread only, but for `GetMasterVolume`.
class CSoundManager
{
public:
    static CSoundManager& Instance();

    /// The driver is not owned. Without one nothing loads and nothing plays.
    CSoundDriver* GetDriver() const { return m_driver; }
    void SetDriver(CSoundDriver* driver) { m_driver = driver; }

    /// Make a new registry, and drop it. Outside of these `GetRegistry` is null.
    bool Init();
    void Shutdown();
    CSampleRegistry* GetRegistry() const { return m_registry.Get(); }

    /// The driver's lock, which keeps the mixing thread away. It nests. Prefer `SoundLock`.
    void Lock();
    void Unlock();

    float GetMasterVolume(SoundCategory category) const { return m_masterVolumes[static_cast<int>(category)]; }
    /// A change is heard at once.
    void SetMasterVolume(SoundCategory category, float volume);
    void RefreshVolumes(SoundCategory category);

    /// Loads a deferred sample's sound and makes it playable. Throws CException when its voices cannot be made.
    void CreateSample(CSample& sample);

private:
    CSoundDriver* m_driver = nullptr;
    CRefPointer<CSampleRegistry> m_registry;
    std::atomic<float> m_masterVolumes[2] = {1.0f, 1.0f};
};

/// Holds the sound manager's lock for a scope.
class SoundLock
{
public:
    SoundLock() { CSoundManager::Instance().Lock(); }
    SoundLock(const SoundLock&) = delete;
    ~SoundLock() { CSoundManager::Instance().Unlock(); }
};

} // namespace Engine::Sound
