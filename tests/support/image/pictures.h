#pragma once

#include "engine/image/bitmap_data.h"

#include <vector>

namespace Testing
{

/// Waves of colour with sharp stripes across them; different for every seed. Its alpha is a ramp, or else 255.
Engine::Graphics::CBitmapData DetailedPicture(int width, int height, bool withAlpha, int seed = 0);

/// Over the four channels of two default-format pictures; huge when their sizes differ.
int LargestDifference(const Engine::Graphics::CBitmapData& first, const Engine::Graphics::CBitmapData& second);
double RootMeanSquareDifference(const Engine::Graphics::CBitmapData& first,
                                const Engine::Graphics::CBitmapData& second);

std::vector<uint32_t> PixelsOf(const Engine::Graphics::CBitmapData& picture);

/// Assembles a file by hand.
struct Bytes : std::vector<uint8_t>
{
    using vector::vector;

    Bytes& Add(const std::vector<uint8_t>& bytes);
    /// Little-endian, four bytes each.
    Bytes& Words(std::initializer_list<uint32_t> words);
};

} // namespace Testing
