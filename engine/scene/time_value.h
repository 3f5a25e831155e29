#pragma once

#include <cstdint>

namespace Engine
{
class CArchive;
}

namespace Engine::Scene
{
/// The bound of all scene time, 2^31 - 256.
constexpr double kEndOfTime = 2147483392.0;

enum class PlayMode : int32_t
{
    Forward = 0,
    Backward = 1,
    PingPong = 2,
};

/// Maps the caller's clock to scene time, which is counted in frames.
struct CTimeValue
{
    double inputTime = 0.0; ///< The caller's time in seconds, as last given to the scene.
    float rate = 5.0f;      ///< Frames per second.
    double start = 0.0;
    double end = 50.0;
    PlayMode mode = PlayMode::Forward;
    double currentTime = 0.0; ///< The scene time of `inputTime`.
    bool infinite = false;    ///< Do not wrap into the range.

    /// The scene time for `frames`, the caller's time already multiplied by the rate.
    double Apply(double frames) const;
    /// Stores `seconds` as the input time and returns the new current time.
    double SetInputTime(double seconds);
    void Serialize(CArchive& archive);
};
} // namespace Engine::Scene
