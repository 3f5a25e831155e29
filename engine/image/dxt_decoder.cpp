#include "engine/image/dxt_decoder.h"

#include "engine/image/byte_order.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Engine::Graphics::Dxt
{
namespace
{

using Block = std::array<uint32_t, kBlockPixels>;
constexpr int kAlphaPartBytes = 8;

uint32_t FromRgb565(uint32_t color)
{
    return PackPixel(color >> 11 << 3, (color >> 5 & 63) << 2, (color & 31) << 3);
}

template <class Function>
uint32_t MixColors(uint32_t first, uint32_t second, Function mix)
{
    return PackPixel(mix(RedOf(first), RedOf(second)), mix(GreenOf(first), GreenOf(second)),
                     mix(BlueOf(first), BlueOf(second)));
}

uint32_t ThirdOfTheWay(uint32_t from, uint32_t to)
{
    return MixColors(from, to, [](uint32_t near, uint32_t far) { return (2 * near + far + 1) / 3; });
}

void DecodeColors(const uint8_t* part, bool mayBeTransparent, Block& block)
{
    const uint32_t code0 = LoadLittle(part, 2);
    const uint32_t code1 = LoadLittle(part + 2, 2);
    const uint32_t first = FromRgb565(code0);
    const uint32_t second = FromRgb565(code1);
    std::array palette{first, second, ThirdOfTheWay(first, second), ThirdOfTheWay(second, first)};
    if (mayBeTransparent && code0 <= code1)
    {
        palette[2] = MixColors(first, second, [](uint32_t a, uint32_t b) { return (a + b) / 2; });
        palette[3] = WithAlpha(palette[3], 0);
    }

    const uint32_t indices = LoadLittle(part + 4);
    for (int pixel = 0; pixel < kBlockPixels; ++pixel)
        block[pixel] = palette[indices >> 2 * pixel & 3];
}

void DecodeExplicitAlpha(const uint8_t* part, Block& block)
{
    for (int pixel = 0; pixel < kBlockPixels; ++pixel)
        block[pixel] = WithAlpha(block[pixel], (part[pixel / 2] >> pixel % 2 * 4 & 15) * 17);
}

void DecodeInterpolatedAlpha(const uint8_t* part, Block& block)
{
    const uint32_t first = part[0];
    const uint32_t second = part[1];
    std::array<uint32_t, 8> palette{first, second, 0, 0, 0, 0, 0, 255};
    const uint32_t steps = first > second ? 7 : 5;
    for (uint32_t step = 1; step < steps; ++step)
        palette[step + 1] = ((steps - step) * first + step * second + steps / 2) / steps;

    const uint64_t indices = LoadLittle(part + 2, 3) | uint64_t{LoadLittle(part + 5, 3)} << 24;
    for (int pixel = 0; pixel < kBlockPixels; ++pixel)
        block[pixel] = WithAlpha(block[pixel], palette[indices >> 3 * pixel & 7]);
}

uint32_t DividedByAlpha(uint32_t pixel)
{
    const uint32_t alpha = AlphaOf(pixel);
    if (alpha == 0)
        return pixel;
    const auto divide = [alpha](uint32_t color) { return std::min(255u, color * 256 / alpha); };
    return PackPixel(divide(RedOf(pixel)), divide(GreenOf(pixel)), divide(BlueOf(pixel)), alpha);
}

Block DecodeBlock(const uint8_t* bytes, DxtVariant variant)
{
    Block block;
    if (variant == DxtVariant::DXT1)
    {
        DecodeColors(bytes, true, block);
        return block;
    }
    DecodeColors(bytes + kAlphaPartBytes, false, block);
    if (HasExplicitAlpha(variant))
        DecodeExplicitAlpha(bytes, block);
    else
        DecodeInterpolatedAlpha(bytes, block);
    if (IsPremultiplied(variant))
        std::ranges::transform(block, block.begin(), DividedByAlpha);
    return block;
}

} // namespace

void Decode(const uint8_t* blocks, DxtVariant variant, int width, int height, uint8_t* pixels)
{
    for (int top = 0; top < height; top += kBlockSide)
    {
        const int rows = std::min(kBlockSide, height - top);
        for (int left = 0; left < width; left += kBlockSide, blocks += BlockBytes(variant))
        {
            const Block block = DecodeBlock(blocks, variant);
            const size_t rowBytes = std::min(kBlockSide, width - left) * sizeof(uint32_t);
            for (int row = 0; row < rows; ++row)
            {
                const size_t firstPixel = static_cast<size_t>(top + row) * width + left;
                std::memcpy(pixels + firstPixel * sizeof(uint32_t), &block[row * kBlockSide], rowBytes);
            }
        }
    }
}

} // namespace Engine::Graphics::Dxt
