#pragma once

#include <cstdint>
#include <span>

namespace Engine
{

/// What sets one keystream apart from another. Stored files depend on these values.
struct KeystreamSeed
{
    uint8_t first;
    uint8_t second;
    uint8_t lengthMask;
};

/// Scrambles the bytes; doing it again restores them. This hides a file from a casual look, and no more than that.
constexpr void ApplyKeystream(std::span<uint8_t> bytes, const KeystreamSeed& seed)
{
    const auto stride = static_cast<uint8_t>((bytes.size() ^ seed.lengthMask) * 2 + 1);
    uint8_t first = seed.first;
    uint8_t second = seed.second;
    for (uint8_t& byte : bytes)
    {
        first = static_cast<uint8_t>(first * 5 + stride);
        second = static_cast<uint8_t>((second << 3 | second >> 5) + first);
        byte ^= second;
    }
}

} // namespace Engine
