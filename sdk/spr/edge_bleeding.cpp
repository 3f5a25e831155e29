#include "sdk/spr/edge_bleeding.h"

#include <algorithm>
#include <vector>

namespace SprSDK
{
namespace
{

using namespace Engine;
using Engine::Graphics::CBitmapData;

constexpr int kUnreached = -1;

/// Visits the pixel itself too.
template <class Function>
void ForEachNeighbour(const CBitmapData& page, int pixel, Function function)
{
    const int x = pixel % page.width;
    const int y = pixel / page.width;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, page.height - 1); ++row)
    {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, page.width - 1); ++column)
            function(row * page.width + column);
    }
}

uint32_t AverageOfInnerRing(const CBitmapData& page, const std::vector<int>& distances, int pixel)
{
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;
    uint32_t count = 0;
    ForEachNeighbour(page, pixel, [&](int neighbour) {
        if (distances[neighbour] != distances[pixel] - 1)
            return;
        const uint32_t color = page.Pixels()[neighbour];
        red += RedOf(color);
        green += GreenOf(color);
        blue += BlueOf(color);
        ++count;
    });
    return Graphics::PackPixel(red / count, green / count, blue / count, 0);
}

} // namespace

void BleedEdgeColors(CBitmapData& page)
{
    const std::span<uint32_t> pixels = page.Pixels();
    std::vector<int> distances(pixels.size(), kUnreached);
    std::vector<int> queue;
    for (int pixel = 0; pixel < std::ssize(pixels); ++pixel)
    {
        if (AlphaOf(pixels[pixel]) == 0)
            continue;
        distances[pixel] = 0;
        queue.push_back(pixel);
    }

    for (size_t next = 0; next < queue.size(); ++next)
    {
        const int pixel = queue[next];
        if (distances[pixel] > 0)
            pixels[pixel] = AverageOfInnerRing(page, distances, pixel);
        ForEachNeighbour(page, pixel, [&](int neighbour) {
            if (distances[neighbour] != kUnreached)
                return;
            distances[neighbour] = distances[pixel] + 1;
            queue.push_back(neighbour);
        });
    }
}

} // namespace SprSDK
