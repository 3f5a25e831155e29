#include "engine/sound/decoders/resample.h"

#include <cstring>

namespace Engine::Sound
{

void ResampleNearest(const ResampleState& state, SampleFormat format, std::span<uint8_t> destination,
                     std::span<const uint8_t> source)
{
    const auto frameBytes = static_cast<size_t>(BytesPerFrame(format));
    int64_t position = state.fraction;
    for (size_t offset = 0; offset + frameBytes <= destination.size(); offset += frameBytes, position += state.step)
        std::memcpy(&destination[offset], &source[static_cast<size_t>(position / ResampleState::kOne) * frameBytes],
                    frameBytes);
}

} // namespace Engine::Sound
