#include "engine/video/yuv_conversion.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine
{
namespace
{
// In 65536ths. The films are graded for these, and for luma over the full range.
constexpr int kCrToRed = 113443;
constexpr int kCrToGreen = 45744;
constexpr int kCbToGreen = 22020;
constexpr int kCbToBlue = 113508;

/// (kFactor * (sample - 128) + 32768) >> 16, in steps that stay within 16 bits, which the processor does eight at once.
template <int kFactor>
int16_t Weigh(uint8_t sample)
{
    const auto centered = static_cast<int16_t>(sample - 128);
    const auto low = static_cast<int16_t>(static_cast<int16_t>(centered * (kFactor & 0xFF)) >> 8);
    const auto middle = static_cast<int16_t>(centered * (kFactor >> 8 & 0xFF) + low);
    return static_cast<int16_t>(centered * (kFactor >> 16) + (static_cast<int16_t>(middle + 128) >> 8));
}

/// What the chroma adds to each pixel of two rows.
void WeighChroma(const uint8_t* __restrict cb, const uint8_t* __restrict cr, ptrdiff_t blocks, int16_t* __restrict red,
                 int16_t* __restrict green, int16_t* __restrict blue)
{
    for (ptrdiff_t block = 0; block < blocks; ++block)
    {
        red[2 * block] = red[2 * block + 1] = Weigh<kCrToRed>(cr[block]);
        green[2 * block] = green[2 * block + 1] =
            static_cast<int16_t>(-Weigh<kCbToGreen>(cb[block]) - Weigh<kCrToGreen>(cr[block]));
        blue[2 * block] = blue[2 * block + 1] = Weigh<kCbToBlue>(cb[block]);
    }
}

uint16_t Channel(uint8_t luma, int16_t chroma)
{
    const auto sum = static_cast<int16_t>(luma + chroma);
    return static_cast<uint16_t>(std::min<int16_t>(std::max<int16_t>(sum, 0), 255));
}

void WriteRow(const uint8_t* __restrict luma, const int16_t* low, const int16_t* middle, const int16_t* high,
              ptrdiff_t width, uint32_t* __restrict pixels)
{
    for (ptrdiff_t x = 0; x < width; ++x)
    {
        const auto lowHalf = static_cast<uint16_t>(Channel(luma[x], low[x]) | Channel(luma[x], middle[x]) << 8);
        const auto highHalf = static_cast<uint16_t>(Channel(luma[x], high[x]) | 0xFF00);
        pixels[x] = lowHalf | uint32_t{highHalf} << 16;
    }
}
} // namespace

void ConvertYuvToRgb(const YuvImage& image, uint32_t* pixels, int pitch, bool blueLow)
{
    const ptrdiff_t width = image.width / 2 * 2;
    std::vector<int16_t> red(width), green(width), blue(width);
    for (ptrdiff_t block = 0; block < image.height / 2; ++block)
    {
        WeighChroma(image.u.samples + block * image.u.stride, image.v.samples + block * image.v.stride, width / 2,
                    red.data(), green.data(), blue.data());
        for (const ptrdiff_t row : {2 * block, 2 * block + 1})
            WriteRow(image.y.samples + row * image.y.stride, (blueLow ? blue : red).data(), green.data(),
                     (blueLow ? red : blue).data(), width, pixels + row * pitch);
    }
}
} // namespace Engine
