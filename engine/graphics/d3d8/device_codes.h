#pragma once

#include "engine/core/color.h"
#include "engine/geometry/matrix.h"
#include "platform/gpu/states.h"

#include <bit>

namespace Engine::Graphics
{
/// Sets a state from a table of the device's codes for the engine's, which starts at code `firstCode`. Any other code
/// leaves the state as it is.
template <class State, class Code, size_t kCount>
void Translate(State& state, Code code, const State (&table)[kCount], int firstCode = 1)
{
    const auto index = static_cast<size_t>(static_cast<int>(code) - firstCode);
    if (index < kCount)
        state = table[index];
}

inline Platform::Gpu::PackedColor ToDeviceColor(const CColor& color)
{
    return SwapRedBlue(color.ToRGBA());
}

/// The device multiplies row vectors.
inline Platform::Gpu::Matrix ToDeviceMatrix(const CMatrix44& matrix)
{
    return std::bit_cast<Platform::Gpu::Matrix>(matrix.Transposed());
}
} // namespace Engine::Graphics
