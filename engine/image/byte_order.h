#pragma once

#include <cstdint>

namespace Engine::Graphics
{

/// Numbers of one to four bytes at any address.
constexpr uint32_t LoadLittle(const uint8_t* bytes, int count = 4)
{
    uint32_t value = 0;
    for (int index = 0; index < count; ++index)
        value |= uint32_t{bytes[index]} << 8 * index;
    return value;
}

constexpr uint32_t LoadBig(const uint8_t* bytes, int count = 4)
{
    uint32_t value = 0;
    for (int index = 0; index < count; ++index)
        value = value << 8 | bytes[index];
    return value;
}

constexpr void StoreLittle(uint8_t* bytes, uint32_t value, int count = 4)
{
    for (int index = 0; index < count; ++index)
        bytes[index] = static_cast<uint8_t>(value >> 8 * index);
}

} // namespace Engine::Graphics
