#include "engine/image/pvrtc/compressor.h"

#include "engine/image/byte_order.h"
#include "engine/image/pvrtc/analysis.h"
#include "engine/image/pvrtc/color_code.h"
#include "engine/image/pvrtc/modulation.h"

#include <cmath>

namespace Engine::Graphics::Pvrtc
{
namespace
{

constexpr int kLargestSide = 2048;
constexpr int kFirstFitPasses = 2;
constexpr int kFitPasses = 3;
constexpr int kRefinements = 8;
constexpr int kFinalPasses = 9;
/// How far outside 0 to 1 a weight may lie.
constexpr float kWideOvershoot = 0.75f;
constexpr float kNarrowOvershoot = 0.25f;
constexpr float kFirstQuantisationPull = 0.1f;

/// Sums over the pixels around a block, of their weights c and their residuals r.
struct Moments
{
    float count;
    float weight;
    float squaredWeight;
    Sample residual;
    Sample weightedResidual;
};

/// All weights are alike, so only the colour at that weight is determined.
void FitCommonColor(const Sample& residual, float weight, Sample& a, Sample& b)
{
    const Sample common = Mix(a, b, weight) + residual;
    Sample span = b - a;
    for (float& difference : span.channels)
        difference *= std::abs(difference) >= 1 ? 0.5f : 1.0f;
    a = common - span * weight;
    b = a + span;
}

/// Moves a block's colours by the least-squares line through its residuals.
void FitBlock(const Moments& sums, Sample& a, Sample& b)
{
    constexpr float kNoPixels = 0.00001f;
    constexpr double kNoVariance = 1e-10;
    constexpr float kLongestStep = 200;
    if (sums.count < kNoPixels)
        return;

    const double mean = double{sums.weight} / sums.count;
    const double variance = double{sums.squaredWeight} / sums.count - mean * mean;
    const auto meanWeight = static_cast<float>(mean);
    const Sample meanResidual = sums.residual * (1 / sums.count);
    if (variance < kNoVariance)
        return FitCommonColor(meanResidual, meanWeight, a, b);

    const Sample slope =
        (sums.weightedResidual * (1 / sums.count) - meanResidual * meanWeight) * static_cast<float>(1 / variance);
    const Sample offset = meanResidual - slope * meanWeight;
    a = a + Clamped(offset, -kLongestStep, kLongestStep);
    b = b + Clamped(offset + slope, -kLongestStep, kLongestStep);
}

/// Improves the block colours and the modulation in turn, and leads the colours by degrees to storable ones.
class CCompressor
{
public:
    CCompressor(const CBitmapData& image, bool fourBits)
        : m_analysis(image, fourBits), m_modulation(m_analysis.firstWeights, m_analysis.transparent, fourBits),
          m_blocksA(m_analysis.lowFrequency), m_blocksB(m_analysis.lowFrequency)
    {
    }

    std::vector<uint8_t> Run()
    {
        EnlargeColors();
        FitColors(kFirstFitPasses, false);
        MakeRepresentable();
        for (int pass = 0; pass < kRefinements; ++pass)
        {
            FindWeights(kWideOvershoot);
            Refit();
        }

        MakeRepresentable();
        PullTowardsCodes(kFirstQuantisationPull);
        FindWeights(kWideOvershoot);
        for (int pass = 0; pass < kFinalPasses; ++pass)
        {
            Refit();
            PullTowardsCodes(std::min(0.25f + 3.75f * static_cast<float>(pass) / (kFinalPasses - 1), 1.0f));
            FindWeights(kNarrowOvershoot);
        }
        m_modulation.ChooseModes();
        return PackBlocks();
    }

private:
    void EnlargeColors()
    {
        m_a = Enlarge(m_blocksA, m_analysis.blockWidth);
        m_b = Enlarge(m_blocksB, m_analysis.blockWidth);
    }

    void MakeRepresentable()
    {
        m_blocksA = Clamped(Reduce(Clamped(std::move(m_a)), m_analysis.blockWidth, Filter::Wavelet));
        m_blocksB = Clamped(Reduce(Clamped(std::move(m_b)), m_analysis.blockWidth, Filter::Wavelet));
        EnlargeColors();
    }

    void FindWeights(float overshoot)
    {
        m_modulation.Project(m_analysis.source, m_a, m_b, overshoot, m_analysis.punchThrough);
    }

    void Refit()
    {
        m_modulation.ChooseModes();
        FitColors(kFitPasses, m_analysis.punchThrough);
    }

    /// Sums a function of each pixel's index and weight around every block. Punched pixels add nothing.
    template <class Function>
    Picture SumAroundBlocks(Function term) const
    {
        Picture terms(m_a.width, m_a.height);
        for (size_t pixel = 0; pixel < terms.size(); ++pixel)
        {
            if (!m_modulation.IsTransparent(pixel))
                terms[pixel] = term(pixel, m_modulation.Weight(pixel));
        }
        return Reduce(terms, m_analysis.blockWidth, Filter::Smoothing);
    }

    void FitColors(int passes, bool keepInRange)
    {
        const auto residual = [this](size_t pixel, float weight) {
            return m_analysis.source[pixel] - Mix(m_a[pixel], m_b[pixel], weight);
        };
        const Picture powers = SumAroundBlocks([](size_t, float weight) {
            return Sample{{1, weight, weight * weight}};
        });
        for (int pass = 0; pass < passes; ++pass)
        {
            const Picture residuals = SumAroundBlocks(residual);
            const Picture weighted =
                SumAroundBlocks([&](size_t pixel, float weight) { return residual(pixel, weight) * weight; });
            for (size_t block = 0; block < powers.size(); ++block)
            {
                const Sample& power = powers[block];
                FitBlock({power[0], power[1], power[2], residuals[block], weighted[block]}, m_blocksA[block],
                         m_blocksB[block]);
                for (Sample* color : {&m_blocksA[block], &m_blocksB[block]})
                    *color = keepInRange ? Min(Max(*color, m_analysis.lowest[block]), m_analysis.highest[block])
                                         : Clamped(*color);
            }
            EnlargeColors();
        }
    }

    void PullTowardsCodes(float pull)
    {
        constexpr float kNudge = 0.001f;
        m_colorWords.resize(m_blocksA.size());
        for (size_t block = 0; block < m_blocksA.size(); ++block)
        {
            Sample& a = m_blocksA[block];
            Sample& b = m_blocksB[block];
            const Sample nudge =
                Sample::Combine(a, b, [](float first, float second) { return first == second ? kNudge : 0; });
            a = Clamped(a - nudge);
            b = Clamped(b + nudge);
            const ColorCode codeA(a, true);
            const ColorCode codeB(b, false);
            a = Mix(a, codeA.color, pull);
            b = Mix(b, codeB.color, pull);
            m_colorWords[block] = codeB.bits << 16 | codeA.bits;
        }
        EnlargeColors();
    }

    std::vector<uint8_t> PackBlocks() const
    {
        const BlockGrid grid{m_blocksA.width, m_blocksA.height};
        std::vector<uint8_t> bytes(grid.Count() * kBlockBytes);
        for (int row = 0; row < grid.rows; ++row)
        {
            for (int column = 0; column < grid.columns; ++column)
            {
                uint8_t* block = &bytes[grid.ByteOffset(column, row)];
                const uint32_t flag = m_modulation.HasModeFlag(column, row) ? kModeFlag : 0;
                StoreLittle(block, m_modulation.PackBlock(column, row));
                StoreLittle(block + sizeof(uint32_t), m_colorWords[m_blocksA.IndexOf(column, row)] | flag);
            }
        }
        return bytes;
    }

    const Analysis m_analysis;
    CModulation m_modulation;
    Picture m_blocksA;
    Picture m_blocksB;
    /// The block colours at the size of the picture.
    Picture m_a;
    Picture m_b;
    std::vector<uint32_t> m_colorWords;
};

} // namespace

std::vector<uint8_t> Compress(const CBitmapData& image, bool fourBits)
{
    const int side = image.width;
    if (side != image.height || side > kLargestSide || side < BlockWidth(fourBits) ||
        !std::has_single_bit(static_cast<unsigned>(side)))
        return {};
    return CCompressor(image, fourBits).Run();
}

} // namespace Engine::Graphics::Pvrtc
