#pragma once

#include "engine/image/bitmap_data.h"
#include "engine/image/pvrtc/plane.h"

namespace Engine::Graphics::Pvrtc
{

/// What the compressor learns about a picture before it starts to search.
struct Analysis
{
    Analysis(const CBitmapData& image, bool fourBits);

    int blockWidth;
    /// Single pixels may be made transparent: 4 bits per pixel, and a picture that has alpha.
    bool punchThrough;
    Picture source;
    /// Not 0 for the pixels that start out as punched through.
    Plane<uint8_t> transparent;
    /// One colour for each block.
    Picture lowFrequency;
    /// 0 or 1 for each pixel: on which side of the main axis its detail lies.
    Plane<float> firstWeights;
    /// The range of colours around each block.
    Picture lowest;
    Picture highest;
};

} // namespace Engine::Graphics::Pvrtc
