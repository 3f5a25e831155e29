#include "engine/image/pvrtc/modulation.h"

#include <limits>

namespace Engine::Graphics::Pvrtc
{
namespace
{

constexpr int kAlpha = Sample::kAlpha;
constexpr float kPunchedWeight = 0.5f;

uint8_t StandardValue(float weight)
{
    return weight > 0.8125f ? 3 : weight > 0.5f ? 2 : weight > 0.1875f ? 1 : 0;
}

uint8_t PunchThroughValue(float weight)
{
    return weight > 0.75f ? 3 : weight > 0.25f ? 1 : 0;
}

uint8_t OneBitValue(float weight)
{
    return weight > 0.5f ? 3 : 0;
}

/// The pixels whose low bit is given to the block's mode.
bool CarriesModeBit(TwoBitMode mode, int x, int y)
{
    return (x == 0 && y == 0) || (mode != TwoBitMode::FourNeighbours && x == 4 && y == 2);
}

bool IsBetterPunched(const Sample& wanted, const Sample& a, const Sample& b, float weight)
{
    Sample punched = Mix(a, b, kPunchedWeight);
    punched[kAlpha] = 0;
    return SquaredLength(wanted - punched) <= SquaredLength(wanted - Mix(a, b, std::clamp(weight, 0.0f, 1.0f)));
}

} // namespace

CModulation::CModulation(Plane<float> weights, Plane<uint8_t> transparent, bool fourBits)
    : m_fourBits(fourBits), m_blockWidth(BlockWidth(fourBits)), m_weights(std::move(weights)),
      m_transparent(std::move(transparent)), m_importance(m_weights.width, m_weights.height),
      m_values(m_weights.width, m_weights.height),
      m_twoBitModes(m_weights.width / m_blockWidth, m_weights.height / kBlockHeight),
      m_punchThroughBlocks(m_twoBitModes.width, m_twoBitModes.height)
{
}

void CModulation::Project(const Picture& source, const Picture& a, const Picture& b, float overshoot, bool mayPunch)
{
    constexpr float kSameColor = 0.0001f;
    for (int y = 0; y < source.height; ++y)
    {
        for (int x = 0; x < source.width; ++x)
        {
            const size_t pixel = source.IndexOf(x, y);
            const Sample span = b[pixel] - a[pixel];
            const float distance = SquaredLength(span);
            const float projected = distance < kSameColor ? static_cast<float>((x ^ y) & 1)
                                                          : Dot(source[pixel] - a[pixel], span) / distance;
            const float weight = std::clamp(projected, -overshoot, 1 + overshoot);
            m_transparent[pixel] = mayPunch && IsBetterPunched(source[pixel], a[pixel], b[pixel], weight);
            m_weights[pixel] = m_transparent[pixel] ? kPunchedWeight : weight;
            m_importance[pixel] = distance;
        }
    }
}

void CModulation::ChooseModes()
{
    if (m_fourBits)
    {
        ChoosePunchThroughBlocks();
    }
    else
    {
        // A block is judged together with its neighbours, so all of them need values for the new weights first.
        for (int row = 0; row < m_twoBitModes.height; ++row)
        {
            for (int column = 0; column < m_twoBitModes.width; ++column)
                SetTwoBitMode(column, row, m_twoBitModes.At(column, row));
        }
        for (int row = 0; row < m_twoBitModes.height; ++row)
        {
            for (int column = 0; column < m_twoBitModes.width; ++column)
                ChooseTwoBitMode(column, row);
        }
    }
    for (int y = 0; y < m_weights.height; ++y)
    {
        for (int x = 0; x < m_weights.width; ++x)
            m_weights.At(x, y) = DecodedWeight(x, y);
    }
}

void CModulation::ChoosePunchThroughBlocks()
{
    std::ranges::fill(m_punchThroughBlocks, 0);
    for (int y = 0; y < m_weights.height; ++y)
    {
        for (int x = 0; x < m_weights.width; ++x)
            m_punchThroughBlocks[BlockOf(x, y)] |= m_transparent.At(x, y);
    }
    for (int y = 0; y < m_weights.height; ++y)
    {
        for (int x = 0; x < m_weights.width; ++x)
        {
            const auto valueOf = m_punchThroughBlocks[BlockOf(x, y)] ? PunchThroughValue : StandardValue;
            m_values.At(x, y) = m_transparent.At(x, y) ? kTransparentValue : valueOf(m_weights.At(x, y));
        }
    }
}

void CModulation::ChooseTwoBitMode(int column, int row)
{
    using enum TwoBitMode;
    TwoBitMode best = Direct;
    float leastError = std::numeric_limits<float>::max();
    for (const TwoBitMode mode : {Direct, FourNeighbours, Horizontal, Vertical})
    {
        SetTwoBitMode(column, row, mode);
        if (const float error = ErrorAround(column, row); error < leastError)
        {
            leastError = error;
            best = mode;
        }
    }
    SetTwoBitMode(column, row, best);
}

void CModulation::SetTwoBitMode(int column, int row, TwoBitMode mode)
{
    m_twoBitModes.At(column, row) = mode;
    for (int y = 0; y < kBlockHeight; ++y)
    {
        for (int x = 0; x < m_blockWidth; ++x)
        {
            const size_t pixel = m_weights.IndexOf(column * m_blockWidth + x, row * kBlockHeight + y);
            const bool oneBit = mode == TwoBitMode::Direct || CarriesModeBit(mode, x, y);
            m_values[pixel] = oneBit ? OneBitValue(m_weights[pixel]) : StandardValue(m_weights[pixel]);
        }
    }
}

float CModulation::ErrorAround(int column, int row) const
{
    constexpr int kMargin = 2;
    float error = 0;
    for (int y = row * kBlockHeight - kMargin; y < (row + 1) * kBlockHeight + kMargin; ++y)
    {
        for (int x = column * m_blockWidth - kMargin; x < (column + 1) * m_blockWidth + kMargin; ++x)
        {
            const float miss = DecodedWeight(x, y) - m_weights.At(x, y);
            error += miss * miss * m_importance.At(x, y);
        }
    }
    return error;
}

float CModulation::DecodedWeight(int x, int y) const
{
    const size_t block = BlockOf(x, y);
    const auto& weights = m_punchThroughBlocks[block] ? kPunchThroughWeights : kStandardWeights;
    const auto at = [&](int column, int row) { return weights[m_values.At(column, row)]; };
    return static_cast<float>(InterpolatedWeight(m_twoBitModes[block], x, y, at)) / kFullWeight;
}

size_t CModulation::BlockOf(int x, int y) const
{
    return m_twoBitModes.IndexOf((x & (m_weights.width - 1)) / m_blockWidth,
                                 (y & (m_weights.height - 1)) / kBlockHeight);
}

bool CModulation::HasModeFlag(int column, int row) const
{
    return m_punchThroughBlocks.At(column, row) || m_twoBitModes.At(column, row) != TwoBitMode::Direct;
}

uint32_t CModulation::PackBlock(int column, int row) const
{
    const TwoBitMode mode = m_twoBitModes.At(column, row);
    const int bits = !m_fourBits && mode == TwoBitMode::Direct ? 1 : 2;
    uint32_t word = 0;
    int shift = 0;
    for (int y = 0; y < kBlockHeight; ++y)
    {
        for (int x = 0; x < m_blockWidth; ++x)
        {
            if (mode != TwoBitMode::Direct && !IsStoredPixel(x, y))
                continue;
            const uint32_t value = m_values.At(column * m_blockWidth + x, row * kBlockHeight + y);
            word |= value >> (2 - bits) << shift;
            shift += bits;
        }
    }
    switch (mode)
    {
    case TwoBitMode::FourNeighbours:
        return word & ~kOneAxisFlag;
    case TwoBitMode::Horizontal:
        return (word | kOneAxisFlag) & ~kVerticalFlag;
    case TwoBitMode::Vertical:
        return word | kOneAxisFlag | kVerticalFlag;
    case TwoBitMode::Direct:
        break;
    }
    return word;
}

} // namespace Engine::Graphics::Pvrtc
