#include "tests/support/manual_sound_device.h"

#include "platform/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace Testing
{
namespace
{

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;

size_t SamplesUpTo(int64_t microseconds)
{
    return static_cast<size_t>(microseconds * Platform::CSoundMixer::kRate / kMicrosecondsPerSecond) *
           Platform::CSoundMixer::kChannels;
}

} // namespace

std::vector<int16_t> ManualSoundDevice::Advance(double seconds)
{
    if (!m_mixer)
        return {};

    std::unique_lock lock(m_mutex);
    const auto waitUntilAsleep = [&] { m_changed.wait(lock, [this] { return m_wakeTime > m_now; }); };
    const int64_t end = m_now + std::llround(seconds * kMicrosecondsPerSecond);
    std::vector<int16_t> heard(SamplesUpTo(end) - SamplesUpTo(m_now));

    std::span<int16_t> rest = heard;
    for (waitUntilAsleep(); m_now < end; waitUntilAsleep())
    {
        const int64_t next = std::min(m_wakeTime, end);
        const size_t count = SamplesUpTo(next) - SamplesUpTo(m_now);
        m_mixer->Mix(rest.first(count));
        rest = rest.subspan(count);
        m_now = next;
        m_changed.notify_all();
    }
    return heard;
}

bool ManualSoundDevice::Open(Platform::CSoundMixer& mixer)
{
    m_mixer = m_plugged ? &mixer : nullptr;
    m_wakeTime = m_now;
    return m_plugged;
}

int64_t ManualSoundDevice::NowMicroseconds()
{
    const std::lock_guard lock(m_mutex);
    return m_now;
}

void ManualSoundDevice::Wait(int64_t microseconds, std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    m_wakeTime = m_now + microseconds;
    m_changed.notify_all();
    m_changed.wait(lock, stop, [this] { return m_now >= m_wakeTime; });
}

} // namespace Testing
