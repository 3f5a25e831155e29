#pragma once

#include "engine/sound/decoders/sample_format.h"

#include <span>

namespace Engine::Sound
{

/// A rate conversion that picks the nearest earlier frame, in fixed point with 8 bits of fraction.
struct ResampleState
{
    static constexpr int64_t kOne = 256;

    /// Source frames per output frame; at least 1.
    int64_t step = kOne;
    /// How much of the next source frame has been passed already.
    int64_t fraction = 0;
};

/// Fills the whole destination. The source must hold every frame that this touches.
void ResampleNearest(const ResampleState& state, SampleFormat format, std::span<uint8_t> destination,
                     std::span<const uint8_t> source);

} // namespace Engine::Sound
