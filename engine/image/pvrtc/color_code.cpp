#include "engine/image/pvrtc/color_code.h"

#include "engine/core/float_to_int.h"
#include "engine/image/pvrtc/block_layout.h"

namespace Engine::Graphics::Pvrtc
{
namespace
{

struct Field
{
    int bits;
    int shift;
};

using Layout = std::array<Field, Sample::kChannels>;
constexpr Layout kOpaque{{{5, 10}, {5, 5}, {5, 0}, {0, 0}}};
constexpr Layout kTranslucent{{{4, 8}, {4, 4}, {4, 0}, {3, 12}}};
constexpr int kBlue = 2;

float Widened(int code, int bits, bool isAlpha)
{
    if (isAlpha)
        return static_cast<float>(bits == 0 ? 255 : (code << 1) * 17);
    const int top = code << (8 - bits);
    return static_cast<float>(top | top >> bits | top >> 2 * bits);
}

int NearestCode(float wanted, int bits, bool isAlpha)
{
    const int maximum = (1 << bits) - 1;
    const auto miss = [&](int code) { return std::abs(Widened(code, bits, isAlpha) - wanted); };
    const int guess = RoundToInt(wanted * static_cast<float>(maximum) / 255);
    return std::ranges::min({guess, std::max(guess - 1, 0), std::min(guess + 1, maximum)}, {}, miss);
}

} // namespace

ColorCode::ColorCode(const Sample& wanted, bool isColorA)
{
    const bool opaque = RoundToInt(wanted[Sample::kAlpha]) == 255;
    Layout layout = opaque ? kOpaque : kTranslucent;
    if (isColorA)
        layout[kBlue] = {layout[kBlue].bits - 1, 1};

    bits = opaque ? kOpaqueFlag : 0;
    for (int channel = 0; channel < Sample::kChannels; ++channel)
    {
        const bool isAlpha = channel == Sample::kAlpha;
        const int code = NearestCode(wanted[channel], layout[channel].bits, isAlpha);
        bits |= code << layout[channel].shift;
        color[channel] = Widened(code, layout[channel].bits, isAlpha);
    }
}

} // namespace Engine::Graphics::Pvrtc
