#include "engine/image/pvrtc/decoder.h"

#include "engine/image/byte_order.h"
#include "engine/image/pvrtc/block_layout.h"

#include <bit>

namespace Engine::Graphics::Pvrtc
{
namespace
{

constexpr int kAlpha = 3;

/// The 2 x 2 blocks between whose centres a pixel lies, unpacked.
class CNeighbourhood
{
public:
    CNeighbourhood(const uint8_t* blocks, bool fourBits, BlockGrid grid)
        : m_blocks(blocks), m_fourBits(fourBits), m_blockWidth(BlockWidth(fourBits)), m_grid(grid)
    {
    }

    void MoveTo(int column, int row)
    {
        if (column == m_column && row == m_row)
            return;
        m_column = column;
        m_row = row;
        for (int down = 0; down < 2; ++down)
        {
            for (int across = 0; across < 2; ++across)
            {
                const size_t offset =
                    m_grid.ByteOffset((column + across) & (m_grid.columns - 1), (row + down) & (m_grid.rows - 1));
                Unpack(m_blocks + offset, across, down);
            }
        }
    }

    /// The coordinates count from the top-left corner of the first block.
    void DecodePixel(int x, int y, uint8_t* pixel) const
    {
        const BlockColor a = Interpolate(m_colorsA, x, y);
        const BlockColor b = Interpolate(m_colorsB, x, y);
        const Block& block = m_modes[y / kBlockHeight][x / m_blockWidth];
        const int weight = block.punchThrough ? kPunchThroughWeights[m_values[y][x]] : Weight(block.mode, x, y);
        for (size_t channel = 0; channel < a.size(); ++channel)
            pixel[channel] = static_cast<uint8_t>((a[channel] * kFullWeight + weight * (b[channel] - a[channel])) >> 3);
        if (block.punchThrough && m_values[y][x] == kTransparentValue)
            pixel[kAlpha] = 0;
    }

private:
    using Corners = BlockColor[2][2];

    struct Block
    {
        TwoBitMode mode = TwoBitMode::Direct;
        bool punchThrough = false;
    };

    void Unpack(const uint8_t* bytes, int across, int down)
    {
        uint32_t modulation = LoadLittle(bytes);
        const uint32_t colors = LoadLittle(bytes + 4);
        m_colorsA[down][across] = UnpackColor(colors & 0xFFFF, true);
        m_colorsB[down][across] = UnpackColor(colors >> 16, false);

        const bool flagged = colors & kModeFlag;
        const bool interpolated = flagged && !m_fourBits;
        m_modes[down][across] = {interpolated ? TakeMode(modulation) : TwoBitMode::Direct, flagged && m_fourBits};

        const bool twoBitValues = m_fourBits || interpolated;
        for (int y = 0; y < kBlockHeight; ++y)
        {
            for (int x = 0; x < m_blockWidth; ++x)
            {
                if (interpolated && !IsStoredPixel(x, y))
                    continue;
                m_values[down * kBlockHeight + y][across * m_blockWidth + x] =
                    static_cast<uint8_t>(twoBitValues ? modulation & 3 : (modulation & 1) * 3);
                modulation >>= twoBitValues ? 2 : 1;
            }
        }
    }

    /// Reads the mode bits, and replaces each by the other bit of its pixel.
    static TwoBitMode TakeMode(uint32_t& modulation)
    {
        const auto restore = [&](uint32_t flag) { modulation = (modulation & ~flag) | (modulation >> 1 & flag); };
        TwoBitMode mode = TwoBitMode::FourNeighbours;
        if (modulation & kOneAxisFlag)
        {
            mode = modulation & kVerticalFlag ? TwoBitMode::Vertical : TwoBitMode::Horizontal;
            restore(kVerticalFlag);
        }
        restore(kOneAxisFlag);
        return mode;
    }

    BlockColor Interpolate(const Corners& corners, int x, int y) const
    {
        const int u = x - m_blockWidth / 2;
        const int v = y - kBlockHeight / 2;
        BlockColor color;
        for (int channel = 0; channel < std::ssize(color); ++channel)
        {
            const auto along = [&](const BlockColor(&pair)[2]) {
                return pair[0][channel] * m_blockWidth + u * (pair[1][channel] - pair[0][channel]);
            };
            const int upper = along(corners[0]);
            const int sixteenths = (upper * kBlockHeight + v * (along(corners[1]) - upper)) >> (m_fourBits ? 0 : 1);
            color[channel] = channel == kAlpha ? sixteenths + (sixteenths >> 4) : (sixteenths >> 1) + (sixteenths >> 6);
        }
        return color;
    }

    int Weight(TwoBitMode mode, int x, int y) const
    {
        const auto at = [this](int column, int row) { return kStandardWeights[m_values[row][column]]; };
        return InterpolatedWeight(mode, x, y, at);
    }

    const uint8_t* m_blocks;
    bool m_fourBits;
    int m_blockWidth;
    BlockGrid m_grid;
    int m_column = -1;
    int m_row = -1;
    Corners m_colorsA{};
    Corners m_colorsB{};
    Block m_modes[2][2];
    uint8_t m_values[2 * kBlockHeight][2 * BlockWidth(false)]{};
};

/// A pixel in the first half of its block belongs to the second block of its neighbourhood.
int LocalCoordinate(int position, int blockSize)
{
    const int inBlock = position % blockSize;
    return inBlock < blockSize / 2 ? inBlock + blockSize : inBlock;
}

} // namespace

bool Decode(const uint8_t* blocks, bool fourBits, int width, int height, uint8_t* pixels)
{
    if (!std::has_single_bit(static_cast<unsigned>(width)) || !std::has_single_bit(static_cast<unsigned>(height)))
        return false;
    const int blockWidth = BlockWidth(fourBits);
    CNeighbourhood neighbourhood(blocks, fourBits, BlockGrid::ForDecoding(width, height, fourBits));
    for (int y = 0; y < height; ++y)
    {
        const int row = ((y - kBlockHeight / 2) & (height - 1)) / kBlockHeight;
        for (int x = 0; x < width; ++x, pixels += sizeof(uint32_t))
        {
            neighbourhood.MoveTo(((x - blockWidth / 2) & (width - 1)) / blockWidth, row);
            neighbourhood.DecodePixel(LocalCoordinate(x, blockWidth), LocalCoordinate(y, kBlockHeight), pixels);
        }
    }
    return true;
}

} // namespace Engine::Graphics::Pvrtc
