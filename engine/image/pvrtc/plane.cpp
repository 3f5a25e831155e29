#include "engine/image/pvrtc/plane.h"

#include "engine/image/pvrtc/block_layout.h"

namespace Engine::Graphics::Pvrtc
{
namespace
{

using Line = std::vector<Sample>;

void Halve(Line& line, Filter filter)
{
    const size_t wrap = line.size() - 1;
    if (filter == Filter::Wavelet)
    {
        for (size_t odd = 1; odd < line.size(); odd += 2)
            line[odd] = line[odd] - (line[odd - 1] + line[(odd + 1) & wrap]) * 0.5f;
    }
    const float ownShare = filter == Filter::Wavelet ? 1.0f : 0.5f;
    for (size_t even = 0; even < line.size(); even += 2)
        line[even] = line[even] * ownShare + (line[(even - 1) & wrap] + line[even + 1]) * 0.25f;
    for (size_t kept = 0; kept < line.size() / 2; ++kept)
        line[kept] = line[2 * kept];
    line.resize(line.size() / 2);
}

void ReduceLine(Line& line, int factor, Filter filter)
{
    std::rotate(line.begin(), line.begin() + factor / 2, line.end());
    for (; factor > 1; factor /= 2)
        Halve(line, filter);
}

void Double(Line& line)
{
    const size_t count = line.size();
    line.resize(2 * count);
    Sample next = line.front();
    for (size_t index = count; index-- > 0;)
    {
        const Sample own = line[index];
        line[2 * index + 1] = (own + next) * 0.5f;
        line[2 * index] = next = own;
    }
}

void EnlargeLine(Line& line, int factor)
{
    for (int reached = 1; reached < factor; reached *= 2)
        Double(line);
    std::rotate(line.begin(), line.end() - factor / 2, line.end());
}

template <class Function>
Picture MapRows(const Picture& source, int newWidth, Function resample)
{
    Picture result(newWidth, source.height);
    Line line;
    for (int y = 0; y < source.height; ++y)
    {
        line.assign(&source.At(0, y), &source.At(0, y) + source.width);
        resample(line);
        std::ranges::copy(line, &result.At(0, y));
    }
    return result;
}

template <class Function>
Picture MapColumns(const Picture& source, int newHeight, Function resample)
{
    Picture result(source.width, newHeight);
    Line line;
    for (int x = 0; x < source.width; ++x)
    {
        line.resize(source.height);
        for (int y = 0; y < source.height; ++y)
            line[y] = source.At(x, y);
        resample(line);
        for (int y = 0; y < newHeight; ++y)
            result.At(x, y) = line[y];
    }
    return result;
}

} // namespace

Picture Reduce(const Picture& picture, int blockWidth, Filter filter)
{
    const Picture narrow =
        MapRows(picture, picture.width / blockWidth, [&](Line& line) { ReduceLine(line, blockWidth, filter); });
    return MapColumns(narrow, picture.height / kBlockHeight,
                      [&](Line& line) { ReduceLine(line, kBlockHeight, filter); });
}

Picture Enlarge(const Picture& blocks, int blockWidth)
{
    const Picture tall =
        MapColumns(blocks, blocks.height * kBlockHeight, [](Line& line) { EnlargeLine(line, kBlockHeight); });
    return MapRows(tall, blocks.width * blockWidth, [&](Line& line) { EnlargeLine(line, blockWidth); });
}

Picture Clamped(Picture picture)
{
    for (Sample& sample : picture)
        sample = Clamped(sample);
    return picture;
}

} // namespace Engine::Graphics::Pvrtc
