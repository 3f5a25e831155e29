#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

/// A PVRTC block is a modulation word and a colour word. The colours A and B of all blocks make two small pictures
/// that are enlarged; the modulation says for each pixel how far it lies from A towards B.
namespace Engine::Graphics::Pvrtc
{

inline constexpr size_t kBlockBytes = 8;
inline constexpr int kBlockHeight = 4;
constexpr int BlockWidth(bool fourBits)
{
    return fourBits ? 4 : 8;
}

/// The weights of colour B, in eighths, that the four modulation values stand for.
inline constexpr int kFullWeight = 8;
inline constexpr std::array<int, 4> kStandardWeights{0, 3, 5, 8};
inline constexpr std::array<int, 4> kPunchThroughWeights{0, 4, 4, 8};
/// In a punch-through block this value makes the pixel transparent.
inline constexpr uint32_t kTransparentValue = 2;

/// Of the colour word: the block is punch-through (4 bits) or interpolated (2 bits).
inline constexpr uint32_t kModeFlag = 1;
/// Of a 16-bit colour.
inline constexpr uint32_t kOpaqueFlag = 0x8000;
/// Of an interpolated modulation word: the low bits of the pixels (0, 0) and (4, 2) choose the mode.
inline constexpr uint32_t kOneAxisFlag = 1;
inline constexpr uint32_t kVerticalFlag = 1 << 20;

/// How a block of 2 bits per pixel stores its modulation. All but Direct store every other pixel.
enum class TwoBitMode
{
    Direct,
    FourNeighbours,
    Horizontal,
    Vertical,
};

constexpr bool IsStoredPixel(int x, int y)
{
    return ((x ^ y) & 1) == 0;
}

/// The weight of a pixel, given a function that has the weights of the stored ones.
template <class WeightAt>
constexpr int InterpolatedWeight(TwoBitMode mode, int x, int y, WeightAt at)
{
    if (mode == TwoBitMode::Direct || IsStoredPixel(x, y))
        return at(x, y);
    const int horizontal = at(x - 1, y) + at(x + 1, y);
    const int vertical = at(x, y - 1) + at(x, y + 1);
    if (mode == TwoBitMode::FourNeighbours)
        return (horizontal + vertical + 2) / 4;
    return ((mode == TwoBitMode::Horizontal ? horizontal : vertical) + 1) / 2;
}

/// Both sides are powers of two.
struct BlockGrid
{
    int columns = 0;
    int rows = 0;

    /// The decoder looks at 2 x 2 blocks at a time, however small the picture.
    static constexpr BlockGrid ForDecoding(int width, int height, bool fourBits)
    {
        return {std::max(2, width / BlockWidth(fourBits)), std::max(2, height / kBlockHeight)};
    }

    constexpr size_t Count() const { return static_cast<size_t>(columns) * static_cast<size_t>(rows); }

    /// Blocks are stored with the bits of their row and column interleaved, as far as both have bits.
    constexpr size_t ByteOffset(size_t column, size_t row) const
    {
        size_t index = 0;
        int bit = 0;
        for (; (1 << bit) < std::min(columns, rows); ++bit)
            index |= (row >> bit & 1) << 2 * bit | (column >> bit & 1) << (2 * bit + 1);
        return (index | (rows < columns ? column : row) >> bit << 2 * bit) * kBlockBytes;
    }
};

/// Red, green and blue of 5 bits, alpha of 4.
using BlockColor = std::array<int, 4>;

/// Widens the 16 bits of a colour. Colour A gives its lowest bit of blue to the mode flag.
constexpr BlockColor UnpackColor(uint32_t bits, bool isColorA)
{
    const auto field = [bits](int shift, int width) { return static_cast<int>(bits >> shift) & ((1 << width) - 1); };
    const auto widened = [&](int shift, int width) {
        return field(shift, width) << (5 - width) | field(shift, width) >> (2 * width - 5);
    };
    const int lost = isColorA ? 1 : 0;
    if (bits & kOpaqueFlag)
        return {field(10, 5), field(5, 5), widened(lost, 5 - lost), 15};
    return {widened(8, 4), widened(4, 4), widened(lost, 4 - lost), field(12, 3) << 1};
}

} // namespace Engine::Graphics::Pvrtc
