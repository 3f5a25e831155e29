#pragma once

// What the rasteriser's shapes share.

#include "engine/core/float_to_int.h"
#include "engine/graphics/software/span_blending.h"

#include <algorithm>

namespace Engine::Graphics::SoftwareRasterizer
{
/// The first pixel whose centre is not before the edge. It is wide so that sums and products of two cannot overflow.
inline std::int64_t RoundEdge(float edge)
{
    return FloatToInt(std::ceil(static_cast<float>(edge - 0.5)));
}

/// Blends source pixels that do not lie side by side: `next` gives one after the other.
template <class Next>
void BlendGathered(SpanBlender blend, std::uint32_t* target, int count, std::uint32_t color, Next next)
{
    constexpr int kBatchSize = 256;
    std::uint32_t batch[kBatchSize];
    for (int done = 0; done < count; done += kBatchSize)
    {
        const int size = std::min(count - done, kBatchSize);
        for (int index = 0; index < size; ++index)
            batch[index] = next();
        blend(target + done, batch, size, color);
    }
}
} // namespace Engine::Graphics::SoftwareRasterizer
