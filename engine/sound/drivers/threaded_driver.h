#pragma once

#include "engine/sound/drivers/sound_driver.h"

#include <stop_token>
#include <vector>

namespace Engine::Sound
{

/// A driver with a mixing thread, which moves the fades on, drops released groups and refills streamed voices.
class CSoundDriverThreaded : public CSoundDriver
{
public:
    void AddGroup(std::shared_ptr<SoundGroupBase> group) override;
    void RemoveGroup(SoundGroupBase& group) override;
    std::shared_ptr<SoundGroupBase> FindGroup(std::string_view name) override;

    bool IsMixThread() const override { return m_mixThreadId == std::this_thread::get_id(); }

protected:
    bool IsStarted() const { return m_started; }

    /// Throws CException when there is no thread to be had. The driver counts as started all the same.
    void StartMixing(int64_t wakeIntervalMicroseconds);
    /// Ends the thread and drops the groups. A derived driver's destructor must see to it that this has happened.
    void StopMixing();

    /// On the mixing thread: once at its start, and first thing at every wake, under the lock.
    virtual void OnThreadStart() {}
    virtual void OnWake() {}

    const std::vector<std::shared_ptr<SoundGroupBase>>& GetGroups() const { return m_groups; }

    /// Stops the fades and the listener's ticks. Under the lock.
    bool m_paused = false;

private:
    void MixThreadLoop(int64_t wakeInterval, std::stop_token quit);
    void FadeTick(float elapsedSeconds);

    template <class Test>
    void DropGroupsIf(Test test);

    std::vector<std::shared_ptr<SoundGroupBase>> m_groups;
    bool m_started = false;
    std::stop_source m_quit;
    std::atomic<std::thread::id> m_mixThreadId;
    CThread m_thread;
};

} // namespace Engine::Sound
