#include "engine/image/bitmap.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine::Graphics
{
namespace
{

/// A source row or column, and how much of it a target pixel covers.
struct Overlap
{
    int index;
    float length;
};

using Overlaps = std::vector<Overlap>;

std::vector<Overlaps> FindOverlaps(int sourceSize, int targetSize, float factor)
{
    std::vector<Overlaps> all(targetSize);
    for (int position = 0; position < targetSize; ++position)
    {
        const float start = static_cast<float>(position) * factor;
        const float end = static_cast<float>(position + 1) * factor;
        const int last = std::min(static_cast<int>(end), sourceSize - 1);
        for (int index = static_cast<int>(start); index <= last; ++index)
        {
            const auto edge = static_cast<float>(index);
            all[position].push_back({index, std::min(edge + 1.0f, end) - std::max(edge, start)});
        }
    }
    return all;
}

uint32_t Average(const CBitmapData& source, const Overlaps& columns, const Overlaps& rows, float inverseArea)
{
    std::array<float, 4> sums{};
    for (const Overlap& row : rows)
    {
        const uint32_t* pixels = source.Row(row.index);
        for (const Overlap& column : columns)
        {
            const float weight = column.length * row.length;
            for (size_t channel = 0; channel < sums.size(); ++channel)
                sums[channel] += static_cast<float>(pixels[column.index] >> 8 * channel & 0xFF) * weight;
        }
    }
    uint32_t pixel = 0;
    for (size_t channel = 0; channel < sums.size(); ++channel)
        pixel |= static_cast<uint32_t>(std::clamp(sums[channel] * inverseArea, 0.0f, 255.0f)) << 8 * channel;
    return pixel;
}

CBitmapData Scaled(const CBitmapData& source, int width, int height)
{
    CBitmapData target(width, height);
    if (!source.HasPixels() || !target.HasPixels())
        return target;

    const float factorX = static_cast<float>(source.width) / static_cast<float>(width);
    const float factorY = static_cast<float>(source.height) / static_cast<float>(height);
    const std::vector<Overlaps> columns = FindOverlaps(source.width, width, factorX);
    const std::vector<Overlaps> rows = FindOverlaps(source.height, height, factorY);
    const float inverseArea = 1.0f / (factorX * factorY);
    for (int y = 0; y < height; ++y)
    {
        uint32_t* row = target.Row(y);
        for (int x = 0; x < width; ++x)
            row[x] = Average(source, columns[x], rows[y], inverseArea);
    }
    return target;
}

} // namespace

void CBitmap::Resize(const CBitmapData& source, int width, int height, CBitmapData& target)
{
    if (width == source.width && height == source.height)
        target.CopyFrom(source);
    else if (source.format == kDefaultPixelFormat)
        target = Scaled(source, width, height);
    else
        target = Scaled(source.ToDefaultFormat(), width, height);
}

} // namespace Engine::Graphics
