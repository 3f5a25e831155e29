#pragma once

/// How much of a fade or a charge that takes so many seconds one step covers. Without any time it is done at once.
inline float ShareOfTime(double step, float seconds)
{
    return seconds > 0 ? static_cast<float>(step * (1.0f / seconds)) : 1.0f;
}
