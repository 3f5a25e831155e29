#pragma once

#include "engine/image/pixel_format.h"

namespace Engine::Graphics
{

/// How the bits that a narrower channel loses are spread over the picture. The values are stored in sprite files.
enum class Dither
{
    None = 0,
    Ordered = 1,
    Noise = 2,
};

/// Converts a rectangle of pixels. Pitches are in bytes; 0 means packed rows. Compressed sources are decoded.
/// Nothing is compressed here: a compressed target must have the source's format, else the result is false.
bool ConvertPixelFormat(int width, int height, const PixelFormat& sourceFormat, const void* source, int sourcePitch,
                        const PixelFormat& targetFormat, void* target, int targetPitch,
                        Dither colorDither = Dither::None, Dither alphaDither = Dither::None);

} // namespace Engine::Graphics
