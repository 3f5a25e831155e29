#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Engine
{
class CArchive;
}

namespace PlaceSDK
{

/// Editor settings at the head of a document, kept and written back.
struct PlaceHeaderValues
{
    std::uint32_t color1 = 0x808080;
    std::uint32_t color2 = 0xFFFFFF;
    float factor = 0.75f;

    void Serialize(Engine::CArchive& archive);
};

/// Editor settings at the end of a document, kept and written back.
struct CPlaceOptions
{
    struct Item
    {
        std::uint32_t value1 = 0;
        std::uint32_t value2 = 0;
        /// Left out when writing.
        bool transient = false;
    };

    std::array<bool, 7> switches{true, true, true, false, true, false, false};
    std::array<std::uint32_t, 5> values{10, 50, 50, 0, 0};
    std::vector<Item> items;

    void Serialize(Engine::CArchive& archive);
};

} // namespace PlaceSDK
