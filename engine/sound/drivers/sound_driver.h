#pragma once

#include "engine/core/thread.h"
#include "engine/sound/sound_types.h"

#include <memory>
#include <string_view>

namespace Engine::Sound
{

class SoundGroupBase;

/// An output for sound. Its lock guards the registered groups, their voices and the tick listener.
class CSoundDriver
{
public:
    virtual ~CSoundDriver() = default;

    /// False when there is no device to play on.
    virtual bool Init(int32_t sampleRate) = 0;
    /// Silences every registered group for good. Call it without holding the lock.
    virtual void Done() = 0;

    virtual void PauseAll() {}
    virtual void ResumeAll() {}

    /// The group is not registered yet.
    virtual std::shared_ptr<SoundGroupBase> CreateGroup(int32_t channels, SoundCategory category) = 0;

    /// The caller of these three holds the lock. A group with a keep flag set outlives `RemoveGroup` until the flags
    /// are clear; until then `FindGroup`, which compares names exactly, takes it back into use.
    virtual void AddGroup(std::shared_ptr<SoundGroupBase>) {}
    virtual void RemoveGroup(SoundGroupBase&) {}
    virtual std::shared_ptr<SoundGroupBase> FindGroup(std::string_view) { return nullptr; }

    virtual bool IsMixThread() const { return false; }

    CMutex& GetLock() { return m_lock; }
    int32_t GetSampleRate() const { return m_sampleRate; }

    /// Under the lock. The listener is not owned.
    ISoundTickListener* GetTickListener() const { return m_tickListener; }
    void SetTickListener(ISoundTickListener* listener) { m_tickListener = listener; }

protected:
    int32_t m_sampleRate = 0;

private:
    CMutex m_lock;
    ISoundTickListener* m_tickListener = nullptr;
};

} // namespace Engine::Sound
