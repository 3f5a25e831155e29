#pragma once

#include "engine/core/float_to_int.h"

#include <cstdint>

namespace Engine
{

class CArchive;

/// A packed colour has red in its lowest byte, then green, blue and alpha.
constexpr uint32_t PackRGBA(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
{
    return uint32_t{red} | uint32_t{green} << 8 | uint32_t{blue} << 16 | uint32_t{alpha} << 24;
}

constexpr uint32_t kPackedWhite = PackRGBA(255, 255, 255, 255);
constexpr uint32_t kPackedBlack = PackRGBA(0, 0, 0, 255);

constexpr uint8_t RedOf(uint32_t packed)
{
    return static_cast<uint8_t>(packed);
}

constexpr uint8_t GreenOf(uint32_t packed)
{
    return static_cast<uint8_t>(packed >> 8);
}

constexpr uint8_t BlueOf(uint32_t packed)
{
    return static_cast<uint8_t>(packed >> 16);
}

constexpr uint8_t AlphaOf(uint32_t packed)
{
    return static_cast<uint8_t>(packed >> 24);
}

constexpr uint32_t WithAlpha(uint32_t packed, uint8_t alpha)
{
    return PackRGBA(RedOf(packed), GreenOf(packed), BlueOf(packed), alpha);
}

constexpr uint32_t SwapRedBlue(uint32_t packed)
{
    return PackRGBA(BlueOf(packed), GreenOf(packed), RedOf(packed), AlphaOf(packed));
}

/// The channel-wise product of two packed colours, rounded down.
constexpr uint32_t ModulateColor(uint32_t first, uint32_t second)
{
    const auto product = [&](auto channelOf) {
        return static_cast<uint8_t>(channelOf(first) * channelOf(second) / 255);
    };
    return PackRGBA(product(RedOf), product(GreenOf), product(BlueOf), product(AlphaOf));
}

/// 0..1 as 0..255. The extra half lets a channel survive being unpacked and packed again.
constexpr uint8_t ChannelToByte(float channel)
{
    return FloatToInt<uint8_t>(channel * 255.5);
}

constexpr uint32_t PackedWhiteWithAlpha(float alpha)
{
    return WithAlpha(kPackedWhite, ChannelToByte(alpha));
}

/// NaN passes through.
constexpr float ClampUnit(float value)
{
    return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
}

/// Channels are nominally 0..1; arithmetic does not clamp them.
struct CColor
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static constexpr CColor FromRGBA(uint32_t packed)
    {
        return {RedOf(packed) / 255.0f, GreenOf(packed) / 255.0f, BlueOf(packed) / 255.0f, AlphaOf(packed) / 255.0f};
    }
    constexpr uint32_t ToRGBA() const
    {
        return PackRGBA(ChannelToByte(r), ChannelToByte(g), ChannelToByte(b), ChannelToByte(a));
    }
    constexpr void Clamp() { *this = {ClampUnit(r), ClampUnit(g), ClampUnit(b), ClampUnit(a)}; }

    /// Four floats.
    void Serialize(CArchive& archive);

    constexpr bool operator==(const CColor&) const = default;
    constexpr CColor operator+(const CColor& other) const
    {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr CColor operator-(const CColor& other) const
    {
        return {r - other.r, g - other.g, b - other.b, a - other.a};
    }
};

} // namespace Engine
