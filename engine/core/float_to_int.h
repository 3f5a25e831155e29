#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Engine
{

/// Truncates toward zero. Unlike a cast it is defined for every value: it saturates, and NaN gives 0.
template <std::integral Integer = int32_t, std::floating_point Float>
constexpr Integer FloatToInt(Float value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<Float>(Limits::max()))
        return Limits::max();
    if (value > static_cast<Float>(Limits::min()))
        return static_cast<Integer>(value);
    return value != value ? 0 : Limits::min();
}

template <std::floating_point Float>
int32_t FloorToInt(Float value)
{
    return FloatToInt(std::floor(value));
}

/// The engine's rounding: halves go up, so -0.5 gives 0.
template <std::floating_point Float>
int32_t RoundToInt(Float value)
{
    return FloorToInt(value + Float(0.5));
}

} // namespace Engine
