#pragma once

#include <cstdint>

namespace Engine
{
/// A picture with one sample of each chroma plane for every 2 x 2 pixels.
struct YuvImage
{
    struct Plane
    {
        const uint8_t* samples = nullptr;
        int stride = 0;
    };

    int width = 0;
    int height = 0;
    Plane y;
    Plane u;
    Plane v;
};

/// Writes opaque pixels, `pitch` of them to a row, with red or else blue in the lowest byte. An odd last column or row
/// is left out.
void ConvertYuvToRgb(const YuvImage& image, uint32_t* pixels, int pitch, bool blueLow);
} // namespace Engine
