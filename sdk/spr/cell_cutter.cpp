#include "sdk/spr/cell_cutter.h"

#include "engine/core/exception.h"
#include "engine/image/dirty_rect_grid.h"

#include <algorithm>

namespace SprSDK
{
namespace
{

using namespace Engine;
using namespace Engine::Graphics;

/// Of both sides together.
constexpr int kBorderPixels = 4;
constexpr int kAlignment = 8;

[[noreturn]] void ThrowPageTooSmall()
{
    throw CException("Result texture size is too small!\nPlease choose larger size.");
}

int DivideRoundingUp(int value, int divisor)
{
    return (value + divisor - 1) / divisor;
}

/// Keeps one transparent pixel all round, for filtering to fade into.
CRect TrimmedBounds(const CBitmapData& image)
{
    CRect visible(image.width, image.height, 0, 0);
    for (int y = 0; y < image.height; ++y)
    {
        const uint32_t* row = image.Row(y);
        for (int x = 0; x < image.width; ++x)
        {
            if (AlphaOf(row[x]) != 0)
                visible = {std::min(visible.left, x), std::min(visible.top, y), std::max(visible.right, x + 1), y + 1};
        }
    }
    if (visible.IsEmpty())
        return {0, 0, 1, 1};
    return CRect(visible.left - 1, visible.top - 1, visible.right + 1, visible.bottom + 1)
        .ClippedTo({0, 0, image.width, image.height});
}

enum class AlphaClass
{
    Clear,
    Mixed,
    Opaque,
};

class CCellCutter
{
public:
    CCellCutter(const CBitmapData& image, const CSprProjectSprite& sprite)
        : m_image(image), m_sprite(sprite), m_profile(*sprite.profile), m_border(m_profile.border ? kBorderPixels : 0),
          m_bounds(m_profile.trim && sprite.trim ? TrimmedBounds(image) : CRect(0, 0, image.width, image.height))
    {
    }

    std::vector<CSprCell> Cut()
    {
        if (!m_profile.alphaSplit && !m_sprite.forcedSplit)
            CutByGrid(m_bounds);
        else if (m_sprite.splitType == SplitType::OpaqueRectangleApart)
            CutAroundLargestRect(AlphaClass::Opaque);
        else if (m_sprite.splitType == SplitType::WithoutTransparentRectangle)
            CutAroundLargestRect(AlphaClass::Clear);
        else
            CutByBlocks();
        return std::move(m_cells);
    }

private:
    /// The pixels that one of so many pieces of a page has room for.
    CPoint RoomInPage(int across, int down) const
    {
        if (across <= 0 || down <= 0)
            throw CException("SprSDK::SpritePacker::Pack(...) : FAILED : Invalid block divisor in sprite '%s'",
                             m_sprite.name);
        const CPoint piece(m_profile.pageWidth / across, m_profile.pageHeight / down);
        if (piece.x <= m_border || piece.y <= m_border)
            ThrowPageTooSmall();
        return {piece.x - m_border, piece.y - m_border};
    }

    void AddCell(const CRect& source)
    {
        const int unit = m_profile.alignTo8 ? kAlignment : 1;
        const CPoint size(DivideRoundingUp(source.Width() + m_border, unit) * unit,
                          DivideRoundingUp(source.Height() + m_border, unit) * unit);
        if (size.x > m_profile.pageWidth || size.y > m_profile.pageHeight)
            ThrowPageTooSmall();
        m_cells.push_back({.source = source, .packedSize = size});
    }

    void CutByGrid(const CRect& region)
    {
        const CPoint step = RoomInPage(1, 1);
        for (int top = region.top; top < region.bottom; top += step.y)
        {
            for (int left = region.left; left < region.right; left += step.x)
                AddCell(CRect(left, top, left + step.x, top + step.y).ClippedTo(region));
        }
    }

    void CutAroundLargestRect(AlphaClass wanted)
    {
        const std::vector<CRect> largest = MergeBlocks({1, 1}, {wanted}, {INT32_MAX, INT32_MAX}, 1);
        if (largest.empty())
            return CutByGrid(m_bounds);
        const CRect& inner = largest.front();
        if (wanted != AlphaClass::Clear)
            CutByGrid(inner);
        CutByGrid({m_bounds.left, m_bounds.top, m_bounds.right, inner.top});
        CutByGrid({m_bounds.left, inner.bottom, m_bounds.right, m_bounds.bottom});
        CutByGrid({m_bounds.left, inner.top, inner.left, inner.bottom});
        CutByGrid({inner.right, inner.top, m_bounds.right, inner.bottom});
    }

    void CutByBlocks()
    {
        const CPoint perPage(m_sprite.blocksAcross, m_sprite.blocksDown);
        const CPoint blockSize = RoomInPage(perPage.x, perPage.y);
        const auto pass = [&](std::initializer_list<AlphaClass> wanted) {
            for (const CRect& rect : MergeBlocks(blockSize, wanted, perPage, CDirtyRectGrid::kAnyCount))
                AddCell(rect);
        };
        if (m_sprite.splitType == SplitType::OpaqueBlocksApart)
        {
            pass({AlphaClass::Opaque});
            pass({AlphaClass::Mixed});
        }
        else
        {
            pass({AlphaClass::Opaque, AlphaClass::Mixed});
        }
    }

    /// Covers the blocks of the wanted classes with rectangles, in pixels.
    std::vector<CRect> MergeBlocks(CPoint blockSize, std::initializer_list<AlphaClass> wanted, CPoint mostBlocks,
                                   int mostRects) const
    {
        const auto toPixels = [&](const CRect& blocks) {
            CRect pixels(blocks.left * blockSize.x, blocks.top * blockSize.y, blocks.right * blockSize.x,
                         blocks.bottom * blockSize.y);
            pixels.Offset(m_bounds.TopLeft());
            return pixels.ClippedTo(m_bounds);
        };

        CDirtyRectGrid grid;
        grid.Init(DivideRoundingUp(m_bounds.Width(), blockSize.x), DivideRoundingUp(m_bounds.Height(), blockSize.y));
        for (int row = 0; row < grid.GetRows(); ++row)
        {
            for (int column = 0; column < grid.GetColumns(); ++column)
            {
                if (std::ranges::count(wanted, Classify(toPixels({column, row, column + 1, row + 1}))) != 0)
                    grid.SetCellsDirty({column, column, row, row});
            }
        }

        std::vector<UpdateRect> merged;
        grid.MergeRects(grid.GetAllCells(), merged, mostBlocks.x, mostBlocks.y, mostRects);
        std::vector<CRect> rects;
        for (const UpdateRect& rect : merged)
            rects.push_back(toPixels({rect.left, rect.top, rect.right, rect.bottom}));
        return rects;
    }

    AlphaClass Classify(const CRect& block) const
    {
        const uint8_t first = AlphaOf(m_image.At(block.left, block.top));
        if (first != 0 && first != 255)
            return AlphaClass::Mixed;
        for (int y = block.top; y < block.bottom; ++y)
        {
            const std::span row(m_image.Row(y) + block.left, block.Width());
            if (std::ranges::any_of(row, [first](uint32_t pixel) { return AlphaOf(pixel) != first; }))
                return AlphaClass::Mixed;
        }
        return first == 0 ? AlphaClass::Clear : AlphaClass::Opaque;
    }

    const CBitmapData& m_image;
    const CSprProjectSprite& m_sprite;
    const CompressionProfile& m_profile;
    int m_border;
    CRect m_bounds;
    std::vector<CSprCell> m_cells;
};

} // namespace

std::vector<CSprCell> CutIntoCells(const CBitmapData& image, const CSprProjectSprite& sprite)
{
    return image.HasPixels() ? CCellCutter(image, sprite).Cut() : std::vector<CSprCell>();
}

} // namespace SprSDK
