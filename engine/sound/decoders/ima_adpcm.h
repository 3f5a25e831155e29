#pragma once

#include <cstdint>
#include <span>

namespace Engine::Sound
{

/// How many frames a block of that size holds; 0 when no block can have that size.
int32_t ImaAdpcmFramesPerBlock(int32_t blockBytes, int32_t channels);

/// Decodes a block of one or two channels. The output must have room for all its frames.
void DecodeImaAdpcmBlock(std::span<const uint8_t> block, int32_t channels, std::span<int16_t> output);

} // namespace Engine::Sound
