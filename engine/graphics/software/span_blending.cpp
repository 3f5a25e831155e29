#include "engine/graphics/software/span_blending.h"

#include "engine/core/cpu_info.h"
#include "engine/graphics/software/span_loops.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Engine::Graphics::SoftwareRasterizer
{
namespace
{
using Bytes = std::array<uint8_t, 4>;

constexpr int kAlphaByte = 3;
constexpr int kMaxByte = 255;

struct PortableArithmetic
{
    static constexpr bool kSplitsAlphaBlend = false;

    static uint8_t Scale(int value, int factor) { return static_cast<uint8_t>(value * (factor + 1) >> 8); }
    static uint8_t Saturate(int sum) { return static_cast<uint8_t>(std::min(sum, kMaxByte)); }
};

struct TableArithmetic
{
    static constexpr bool kSplitsAlphaBlend = true;

    TableArithmetic()
    {
        for (int sum = 0; sum < std::ssize(saturated); ++sum)
            saturated[sum] = PortableArithmetic::Saturate(sum);
        for (int value = 0; value <= kMaxByte; ++value)
            for (int factor = 0; factor <= kMaxByte; ++factor)
                products[value][factor] = PortableArithmetic::Scale(value, factor);
    }

    uint8_t Scale(int value, int factor) const { return products[value][factor]; }
    uint8_t Saturate(int sum) const { return saturated[sum]; }

    uint8_t saturated[2 * (kMaxByte + 1)];
    uint8_t products[kMaxByte + 1][kMaxByte + 1];
};

template <class Arithmetic>
struct BytePath
{
    static const Arithmetic& GetArithmetic()
    {
        static const Arithmetic arithmetic;
        return arithmetic;
    }

    template <BlendMode kMode>
    static uint8_t BlendByte(const Arithmetic& math, int target, int source, int alpha)
    {
        if constexpr (kMode == BlendMode::Copy)
            return static_cast<uint8_t>(source);
        else if constexpr (kMode == BlendMode::Add)
            return math.Saturate(target + source);
        else if constexpr (kMode == BlendMode::Premultiplied)
            return math.Saturate(source + math.Scale(target, kMaxByte - alpha));
        else if constexpr (kMode == BlendMode::AddAlpha)
            return math.Saturate(target + math.Scale(source, alpha));
        else if constexpr (Arithmetic::kSplitsAlphaBlend)
            return static_cast<uint8_t>(math.Scale(target, kMaxByte - alpha) + math.Scale(source, alpha));
        else
            return static_cast<uint8_t>(target + ((source - target) * (alpha + 1) >> 8));
    }

    template <BlendMode kMode, bool kModulated>
    static void Blend(uint32_t* target, const uint32_t* source, int count, uint32_t color)
    {
        const Arithmetic& math = GetArithmetic();
        const auto tint = std::bit_cast<Bytes>(color);
        for (int index = 0; index < count; ++index)
        {
            auto from = std::bit_cast<Bytes>(source[index]);
            auto to = std::bit_cast<Bytes>(target[index]);
            if constexpr (kModulated)
            {
#pragma GCC unroll 4
                for (size_t byte = 0; byte < sizeof from; ++byte)
                    from[byte] = math.Scale(from[byte], tint[byte]);
            }
#pragma GCC unroll 4
            for (size_t byte = 0; byte < sizeof to; ++byte)
                to[byte] = BlendByte<kMode>(math, to[byte], from[byte], from[kAlphaByte]);
            if constexpr (kMode == BlendMode::Alpha && Arithmetic::kSplitsAlphaBlend)
                to[kAlphaByte] = from[kAlphaByte];
            target[index] = std::bit_cast<uint32_t>(to);
        }
    }
};

void CopySpan(uint32_t* target, const uint32_t* source, int count, uint32_t)
{
    std::copy_n(source, count, target);
}
} // namespace

BlendPath ChooseBlendPath()
{
    if (!CCpuInfo::Instance().Has(CpuFeature::MMX))
        return BlendPath::Tables;
    return HasAvx2() ? BlendPath::Avx2 : BlendPath::Portable;
}

SpanBlender FindSpanBlender(BlendMode mode, uint32_t color, BlendPath path)
{
    const bool modulated = color != kNoModulation;
    if (mode == BlendMode::Copy && !modulated)
        return CopySpan;
    if (path == BlendPath::Avx2)
        return SelectAvx2Loop(mode, modulated);
    if (path == BlendPath::Tables)
        return SelectLoop<BytePath<TableArithmetic>>(mode, modulated);
    return SelectLoop<BytePath<PortableArithmetic>>(mode, modulated);
}
} // namespace Engine::Graphics::SoftwareRasterizer
