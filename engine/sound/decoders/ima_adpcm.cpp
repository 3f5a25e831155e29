#include "engine/sound/decoders/ima_adpcm.h"

#include <algorithm>

namespace Engine::Sound
{
namespace
{

/// The channels take turns with groups of this many bytes. The first group of each is its header.
constexpr int32_t kGroupBytes = 4;

constexpr int32_t kSteps[] = {7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
                              25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
                              88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
                              307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
                              1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
                              3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
                              12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int32_t kLastStep = std::size(kSteps) - 1;
constexpr int32_t kIndexChanges[] = {-1, -1, -1, -1, 2, 4, 6, 8};

struct ChannelState
{
    int32_t predictor;
    int32_t stepIndex;

    int16_t Decode(int32_t nibble)
    {
        const int32_t magnitude = nibble & 7;
        const int32_t difference = ((2 * magnitude + 1) * kSteps[stepIndex]) >> 3;
        stepIndex = std::clamp(stepIndex + kIndexChanges[magnitude], 0, kLastStep);
        predictor =
            std::clamp<int32_t>((nibble & 8) ? predictor - difference : predictor + difference, INT16_MIN, INT16_MAX);
        return static_cast<int16_t>(predictor);
    }
};

} // namespace

int32_t ImaAdpcmFramesPerBlock(int32_t blockBytes, int32_t channels)
{
    const int32_t headerBytes = kGroupBytes * channels;
    if (blockBytes <= headerBytes || blockBytes % headerBytes != 0)
        return 0;
    return 1 + (blockBytes - headerBytes) * 2 / channels;
}

void DecodeImaAdpcmBlock(std::span<const uint8_t> block, int32_t channels, std::span<int16_t> output)
{
    const auto stride = static_cast<size_t>(channels);
    for (size_t channel = 0; channel < stride; ++channel)
    {
        const std::span<const uint8_t> header = block.subspan(channel * kGroupBytes);
        const auto first = static_cast<int16_t>(header[0] | header[1] << 8);
        ChannelState state{first, std::min<int32_t>(header[2], kLastStep)};

        size_t position = channel;
        output[position] = first;
        for (size_t group = stride + channel; group < block.size() / kGroupBytes; group += stride)
        {
            for (const uint8_t byte : block.subspan(group * kGroupBytes, kGroupBytes))
            {
                output[position += stride] = state.Decode(byte & 0xF);
                output[position += stride] = state.Decode(byte >> 4);
            }
        }
    }
}

} // namespace Engine::Sound
