#pragma once

#include "platform/sound_device.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace Testing
{

/// Stands in for the sound card while it lives; make it before sound is started. Sound moves on only when told to,
/// with the driver's mixing thread in lockstep, so every run gives the same frames.
class ManualSoundDevice final : public Platform::ISoundDevice
{
public:
    ManualSoundDevice() { Platform::SetSoundDevice(this); }
    ManualSoundDevice(const ManualSoundDevice&) = delete;
    ~ManualSoundDevice() override { Platform::SetSoundDevice(nullptr); }

    /// Plays for that long and returns what was heard, as 16-bit stereo. Not while holding the sound lock.
    std::vector<int16_t> Advance(double seconds);

    /// Makes this a machine without a sound card.
    void Unplug() { m_plugged = false; }

    bool Open(Platform::CSoundMixer& mixer) override;
    void Close() override { m_mixer = nullptr; }
    int64_t NowMicroseconds() override;
    void Wait(int64_t microseconds, std::stop_token stop) override;

private:
    Platform::CSoundMixer* m_mixer = nullptr;
    bool m_plugged = true;

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    int64_t m_now = 0;
    /// The mixing thread is asleep exactly while this lies in the future.
    int64_t m_wakeTime = 0;
};

} // namespace Testing
