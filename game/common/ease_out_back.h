#pragma once

/// Rises from 0 to a little above 1 and settles there.
constexpr float EaseOutBack(float t)
{
    constexpr float kOvershoot = 1.70158f;
    const float rest = t - 1;
    return 1 + (kOvershoot + 1) * rest * rest * rest + kOvershoot * rest * rest;
}
