#include "tests/support/image/pictures.h"

#include <cmath>

namespace Testing
{
namespace
{

using Engine::Graphics::CBitmapData;

std::vector<int> Differences(const CBitmapData& first, const CBitmapData& second)
{
    constexpr int kHuge = 10000;
    if (first.width != second.width || first.height != second.height || first.pixels.Size() != second.pixels.Size() ||
        !first.HasPixels())
        return {kHuge};
    std::vector<int> differences(first.pixels.Size());
    for (size_t index = 0; index < differences.size(); ++index)
        differences[index] = std::abs(first.pixels.Bytes()[index] - second.pixels.Bytes()[index]);
    return differences;
}

} // namespace

CBitmapData DetailedPicture(int width, int height, bool withAlpha, int seed)
{
    CBitmapData picture(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const double stripe = (x + 2 * y + seed) / 5 % 2 * 70;
            const auto wave = [&](double phase) {
                return static_cast<uint32_t>(90 + 80 * std::sin(phase + seed) + stripe);
            };
            const uint32_t alpha = withAlpha ? 1 + 254 * (x + y) / (width + height) : 255;
            picture.At(x, y) = Engine::Graphics::PackPixel(wave(x / 9.0), wave(y / 11.0), wave((x - y) / 13.0), alpha);
        }
    }
    return picture;
}

int LargestDifference(const CBitmapData& first, const CBitmapData& second)
{
    return std::ranges::max(Differences(first, second));
}

double RootMeanSquareDifference(const CBitmapData& first, const CBitmapData& second)
{
    const std::vector<int> differences = Differences(first, second);
    double sum = 0;
    for (const int difference : differences)
        sum += difference * difference;
    return std::sqrt(sum / static_cast<double>(differences.size()));
}

std::vector<uint32_t> PixelsOf(const CBitmapData& picture)
{
    return {picture.Pixels().begin(), picture.Pixels().end()};
}

Bytes& Bytes::Add(const std::vector<uint8_t>& bytes)
{
    insert(end(), bytes.begin(), bytes.end());
    return *this;
}

Bytes& Bytes::Words(std::initializer_list<uint32_t> words)
{
    for (const uint32_t word : words)
        Add({uint8_t(word), uint8_t(word >> 8), uint8_t(word >> 16), uint8_t(word >> 24)});
    return *this;
}

} // namespace Testing
