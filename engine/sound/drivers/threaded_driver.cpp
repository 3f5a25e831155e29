#include "engine/sound/drivers/threaded_driver.h"

#include "engine/core/timer.h"
#include "engine/sound/drivers/sound_group.h"
#include "platform/sound_device.h"

namespace Engine::Sound
{
namespace
{

constexpr int64_t kFadeIntervalMicroseconds = 100'000;

template <class Action>
void ForEachVoice(const std::vector<std::shared_ptr<SoundGroupBase>>& groups, Action action)
{
    for (const auto& group : groups)
        for (const auto& voice : group->GetVoices())
            std::invoke(action, *voice);
}

} // namespace

template <class Test>
void CSoundDriverThreaded::DropGroupsIf(Test test)
{
    for (const auto& group : m_groups)
        if (test(*group))
            group->ReleaseVoices();
    std::erase_if(m_groups, [&](const auto& group) { return test(*group); });
}

void CSoundDriverThreaded::AddGroup(std::shared_ptr<SoundGroupBase> group)
{
    m_groups.push_back(std::move(group));
}

void CSoundDriverThreaded::RemoveGroup(SoundGroupBase& group)
{
    if (!group.GetState().IsKept())
        DropGroupsIf([&](const SoundGroupBase& registered) { return &registered == &group; });
}

std::shared_ptr<SoundGroupBase> CSoundDriverThreaded::FindGroup(std::string_view name)
{
    for (const auto& group : m_groups)
    {
        if (group->GetName() == name)
        {
            group->GetState().releaseRequested = false;
            return group;
        }
    }
    return nullptr;
}

void CSoundDriverThreaded::StartMixing(int64_t wakeIntervalMicroseconds)
{
    m_started = true;
    m_quit = std::stop_source();
    m_thread.Create([=, this] { MixThreadLoop(wakeIntervalMicroseconds, m_quit.get_token()); });
}

void CSoundDriverThreaded::StopMixing()
{
    m_started = false;
    m_quit.request_stop();
    m_thread.Join();
    m_mixThreadId = std::thread::id();

    const ScopedLock lock(GetLock());
    DropGroupsIf([](const SoundGroupBase&) { return true; });
}

void CSoundDriverThreaded::MixThreadLoop(int64_t wakeInterval, std::stop_token quit)
{
    m_mixThreadId = std::this_thread::get_id();
    OnThreadStart();

    Platform::ISoundDevice& device = Platform::GetSoundDevice();
    int64_t lastFade = device.NowMicroseconds();
    for (device.Wait(wakeInterval, quit); !quit.stop_requested(); device.Wait(wakeInterval, quit))
    {
        const ScopedLock lock(GetLock());
        OnWake();

        const int64_t elapsed = device.NowMicroseconds() - lastFade;
        if (elapsed >= kFadeIntervalMicroseconds)
        {
            lastFade += elapsed;
            if (!m_paused)
                FadeTick(static_cast<float>(CTimer::ToSeconds(elapsed)));
        }

        DropGroupsIf([](const SoundGroupBase& group) {
            return group.GetState().releaseRequested && !group.GetState().IsKept();
        });
        ForEachVoice(m_groups, &SoundVoiceBase::UpdateStream);
    }
}

void CSoundDriverThreaded::FadeTick(float elapsedSeconds)
{
    ForEachVoice(m_groups, &SoundVoiceBase::BeginFadeTick);
    if (ISoundTickListener* const listener = GetTickListener())
        listener->Tick(elapsedSeconds);
    ForEachVoice(m_groups, [elapsedSeconds](SoundVoiceBase& voice) { voice.EndFadeTick(elapsedSeconds); });
}

} // namespace Engine::Sound
