#include "engine/image/pvrtc/analysis.h"

#include "engine/image/pvrtc/block_layout.h"

#include <cmath>

namespace Engine::Graphics::Pvrtc
{
namespace
{

constexpr int kAlpha = Sample::kAlpha;
constexpr float kNearlyClear = 8;

template <class Function>
void ForEachAround(int x, int y, int reachX, int reachY, Function function)
{
    for (int row = y - reachY; row <= y + reachY; ++row)
    {
        for (int column = x - reachX; column <= x + reachX; ++column)
            function(column, row);
    }
}

Picture ToPicture(const CBitmapData& image)
{
    Picture picture(image.width, image.height);
    std::ranges::transform(image.Pixels(), picture.begin(), [](uint32_t pixel) {
        return Sample{{float(RedOf(pixel)), float(GreenOf(pixel)), float(BlueOf(pixel)), float(AlphaOf(pixel))}};
    });
    return picture;
}

/// The colour that an invisible pixel should have so as not to disturb its visible neighbours.
Sample HiddenColor(const Picture& picture, int x, int y)
{
    constexpr float kNearlyOpaque = 216;
    constexpr float kOpaqueWeight = 10;
    Sample sum;
    float total = 0;
    ForEachAround(x, y, 1, 1, [&](int column, int row) {
        if (column == x && row == y)
            return;
        const Sample& neighbour = picture.At(column, row);
        const float weight = neighbour[kAlpha] < kNearlyOpaque ? 1 : kOpaqueWeight;
        sum = sum + neighbour * weight;
        total += weight;
    });
    Sample color;
    for (int channel = 0; channel < kAlpha; ++channel)
        color[channel] = std::floor(sum[channel] / total + 0.5f);
    return color;
}

void RecolorClearPixels(Picture& picture)
{
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            if (picture.At(x, y)[kAlpha] <= kNearlyClear)
                picture.At(x, y) = HiddenColor(picture, x, y);
        }
    }
}

/// Far from anything visible, transparent block colours serve as well as punching through.
void FlagClearPixelsNearVisibleOnes(const Picture& picture, Plane<uint8_t>& transparent)
{
    constexpr int kReach = 4;
    constexpr float kVisible = 64;
    constexpr int kStrayPixels = 2;
    for (int y = 0; y < picture.height; ++y)
    {
        for (int x = 0; x < picture.width; ++x)
        {
            if (picture.At(x, y)[kAlpha] >= kNearlyClear)
                continue;
            int visible = 0;
            ForEachAround(x, y, kReach, kReach,
                          [&](int column, int row) { visible += picture.At(column, row)[kAlpha] > kVisible; });
            transparent.At(x, y) = visible > kStrayPixels;
        }
    }
}

Picture FindLowFrequency(const Analysis& analysis)
{
    // The alpha of a punched pixel is free, so it is left to settle at what suits the others.
    constexpr int kSettlingRounds = 3;
    Picture blocks = Clamped(Reduce(analysis.source, analysis.blockWidth, Filter::Smoothing));
    for (int round = 0; analysis.punchThrough && round < kSettlingRounds; ++round)
    {
        Picture picture = Enlarge(blocks, analysis.blockWidth);
        for (size_t index = 0; index < picture.size(); ++index)
        {
            const float alpha = (analysis.transparent[index] ? picture : analysis.source)[index][kAlpha];
            picture[index] = analysis.source[index];
            picture[index][kAlpha] = alpha;
        }
        blocks = Clamped(Reduce(picture, analysis.blockWidth, Filter::Wavelet));
    }
    return blocks;
}

Picture FindDetail(const Analysis& analysis)
{
    Picture detail = Enlarge(analysis.lowFrequency, analysis.blockWidth);
    for (size_t index = 0; index < detail.size(); ++index)
    {
        detail[index] = analysis.source[index] - detail[index];
        if (analysis.transparent[index])
            detail[index][kAlpha] = 0;
    }
    return detail;
}

using Matrix = std::array<Sample, Sample::kChannels>;

Matrix Covariance(const Picture& detail)
{
    Matrix matrix;
    for (const Sample& sample : detail)
    {
        for (int row = 0; row < Sample::kChannels; ++row)
            matrix[row] = matrix[row] + sample * sample[row];
    }
    for (Sample& row : matrix)
        row = row * (1.0f / static_cast<float>(detail.size()));
    return matrix;
}

float LargestEntry(const Matrix& matrix)
{
    float largest = 0;
    for (const Sample& row : matrix)
    {
        for (const float entry : row.channels)
            largest = std::max(largest, std::abs(entry));
    }
    return largest;
}

/// The square of a symmetric matrix, scaled to keep its entries near 1.
Matrix ScaledSquare(const Matrix& matrix)
{
    const float scale = 1.0f / LargestEntry(matrix);
    Matrix square;
    for (int row = 0; row < Sample::kChannels; ++row)
    {
        for (int column = 0; column < Sample::kChannels; ++column)
            square[row][column] = Dot(matrix[row] * scale, matrix[column] * scale);
    }
    return square;
}

/// Every row of a high power of the covariance points along its main axis.
Sample FindMainAxis(const Picture& detail)
{
    constexpr float kNoDetail = 1e-20f;
    constexpr int kSquarings = 4;
    Matrix matrix = Covariance(detail);
    if (LargestEntry(matrix) <= kNoDetail)
        return {{1, 1, 1, 0.01f}};
    for (int round = 0; round < kSquarings; ++round)
        matrix = ScaledSquare(matrix);
    return std::ranges::max(matrix, {}, SquaredLength) * (1.0f / LargestEntry(matrix));
}

void FindRanges(const Picture& detail, Analysis& analysis)
{
    const Picture& blocks = analysis.lowFrequency;
    const int blockWidth = analysis.blockWidth;
    analysis.lowest = analysis.highest = blocks;
    for (int y = 0; y < blocks.height; ++y)
    {
        for (int x = 0; x < blocks.width; ++x)
        {
            Sample& lowest = analysis.lowest.At(x, y);
            Sample& highest = analysis.highest.At(x, y);
            ForEachAround(x * blockWidth + blockWidth / 2, y * kBlockHeight + kBlockHeight / 2, blockWidth - 1,
                          kBlockHeight - 1, [&](int column, int row) {
                              const Sample& color = analysis.source.At(column, row);
                              const Sample shifted = Clamped(blocks.At(x, y) + detail.At(column, row));
                              lowest = Min(lowest, Min(color, shifted));
                              highest = Max(highest, Max(color, shifted));
                          });
        }
    }
}

} // namespace

Analysis::Analysis(const CBitmapData& image, bool fourBits)
    : blockWidth(BlockWidth(fourBits)),
      punchThrough(fourBits &&
                   std::ranges::any_of(image.Pixels(), [](uint32_t pixel) { return AlphaOf(pixel) != 255; })),
      source(ToPicture(image)), transparent(image.width, image.height), firstWeights(image.width, image.height)
{
    if (punchThrough)
    {
        RecolorClearPixels(source);
        FlagClearPixelsNearVisibleOnes(source, transparent);
    }
    lowFrequency = FindLowFrequency(*this);
    const Picture detail = FindDetail(*this);
    const Sample axis = FindMainAxis(detail);
    std::ranges::transform(detail, firstWeights.begin(),
                           [&](const Sample& sample) { return Dot(sample, axis) >= 0 ? 1.0f : 0.0f; });
    FindRanges(detail, *this);
}

} // namespace Engine::Graphics::Pvrtc
