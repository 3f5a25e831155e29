#include "engine/image/dither_matrix.h"

#include <array>
#include <numeric>
#include <random>

namespace Engine::Graphics
{
namespace
{

constexpr int kOrderedSide = 4;
constexpr std::array<uint8_t, kOrderedSide* kOrderedSide> kOrdered = {0,  32, 8, 40, 48, 16, 56, 24,
                                                                      12, 44, 4, 36, 60, 28, 52, 20};
constexpr int kNoiseSide = 128;
constexpr int kTileSide = 8;
using NoiseCells = std::array<uint8_t, kNoiseSide * kNoiseSide>;

// Every 8 x 8 tile holds each threshold once, which keeps the noise free of blotches.
NoiseCells MakeNoise()
{
    std::minstd_rand random;
    std::array<uint8_t, kTileSide * kTileSide> tile;
    std::iota(tile.begin(), tile.end(), uint8_t{0});

    NoiseCells cells;
    for (int top = 0; top < kNoiseSide; top += kTileSide)
    {
        for (int left = 0; left < kNoiseSide; left += kTileSide)
        {
            // Not std::shuffle: its order differs between libraries, and these cells end up in content files.
            for (size_t last = tile.size() - 1; last > 0; --last)
                std::swap(tile[last], tile[random() % (last + 1)]);
            for (int index = 0; index < std::ssize(tile); ++index)
                cells[(top + index / kTileSide) * kNoiseSide + left + index % kTileSide] = tile[index];
        }
    }
    return cells;
}

} // namespace

DitherMatrix DitherMatrix::For(Dither dither)
{
    if (dither == Dither::Ordered)
        return {kOrdered.data(), kOrderedSide};
    if (dither != Dither::Noise)
        return {};
    static const NoiseCells noise = MakeNoise();
    return {noise.data(), kNoiseSide};
}

} // namespace Engine::Graphics
