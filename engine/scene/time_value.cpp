#include "engine/scene/time_value.h"

#include "engine/core/archive.h"

#include <cmath>

namespace Engine::Scene
{
namespace
{
constexpr uint32_t kTimeValueChunk = 0x5CE0;
constexpr uint32_t kTimeValueVersion = 0x101;
} // namespace

double CTimeValue::Apply(double frames) const
{
    const double length = std::abs(end - start);
    const double rangesPassed = infinite || length == 0.0 ? 0.0 : std::trunc(frames / length);
    const double wrapped = rangesPassed == 0.0 ? frames : frames - length * rangesPassed;
    const double backward = (infinite ? kEndOfTime : end) - wrapped;
    switch (mode)
    {
    case PlayMode::Forward:
        return start + wrapped;
    case PlayMode::Backward:
        return backward;
    case PlayMode::PingPong:
        return std::fmod(rangesPassed, 2.0) != 0.0 ? backward : start + wrapped;
    }
    return wrapped;
}

double CTimeValue::SetInputTime(double seconds)
{
    inputTime = seconds;
    currentTime = Apply(seconds * rate);
    return currentTime;
}

void CTimeValue::Serialize(CArchive& archive)
{
    const ScopedChunk chunk(archive, kTimeValueChunk, kTimeValueVersion);
    if (!chunk.HasExpectedId())
        archive.SkipChunk(chunk.Header());
    archive.Serialize(start, end, rate, mode);
    archive.SerializeBool32(infinite);
}
} // namespace Engine::Scene
