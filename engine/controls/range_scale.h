#pragma once

#include <cstdint>

namespace Engine::Controls
{

/// Where a position between `minimum` and `maximum` lies on a stretch of `length` pixels; an empty range fills it.
inline int32_t PositionToPixels(int32_t position, int32_t minimum, int32_t maximum, int32_t length)
{
    if (maximum == minimum)
        return length;
    return static_cast<int32_t>((int64_t{position} - minimum) * length / (int64_t{maximum} - minimum));
}

} // namespace Engine::Controls
