#pragma once

#include "engine/image/pixel_conversion.h"

namespace Engine::Graphics
{

/// A square of thresholds that repeats without end. Every value of kBits bits is equally frequent in the noise
/// matrix; the ordered one has every fourth.
struct DitherMatrix
{
    static constexpr int kBits = 6;

    const uint8_t* cells = nullptr;
    int side = 0;

    /// A matrix without cells for Dither::None and for values that name no method.
    static DitherMatrix For(Dither dither);

    uint32_t At(int row, int column) const { return cells[(row & (side - 1)) * side + (column & (side - 1))]; }
};

} // namespace Engine::Graphics
