#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace Engine::Graphics
{

/// Columns and rows of a grid, both ends included.
struct CellRange
{
    int firstColumn = 0;
    int lastColumn = -1;
    int firstRow = 0;
    int lastRow = -1;
};

/// An area in pixels.
struct GridBox
{
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Whole cells in pixels; right and bottom are excluded and may lie beyond the screen's edge.
struct UpdateRect
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const UpdateRect&) const = default;
};

/// A grid of dirty and clean cells that can cover its dirty ones with few large rectangles.
/// The software driver tracks screen changes with it, and the atlas builder cuts images along it.
class CDirtyRectGrid
{
public:
    static constexpr int kScreenCellWidth = 64;
    static constexpr int kScreenCellHeight = 48;
    static constexpr int kAnySize = std::numeric_limits<int>::max();
    static constexpr int kAnyCount = -1;

    /// Makes a clean grid with cells of one unit.
    void Init(int columns, int rows);
    /// Covers a screen with 64 x 48 cells. The cells are kept when their number stays the same.
    void FitToScreen(int width, int height);

    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    CellRange GetAllCells() const { return {0, m_columns - 1, 0, m_rows - 1}; }

    /// A right or bottom edge on a cell border takes in the next cell too.
    CellRange RectToCells(const GridBox& box) const;
    /// Cuts the range to the grid; false when nothing of it lies inside.
    bool ClipToGrid(CellRange& range) const;

    void SetCellsDirty(CellRange range);
    void SetBoxDirty(const GridBox& box) { SetCellsDirty(RectToCells(box)); }
    void Clear();

    /// Appends rectangles, largest first, that cover the range's dirty cells; the cells stay dirty.
    /// No rectangle exceeds the given size in cells; merging stops once `rects` holds `maxCount`.
    void MergeRects(CellRange range, std::vector<UpdateRect>& rects, int maxColumns = kAnySize, int maxRows = kAnySize,
                    int maxCount = kAnyCount);

private:
    void Resize(int columns, int rows);
    void Fill(std::vector<std::uint8_t>& cells, const CellRange& range, std::uint8_t value) const;
    bool FindLargestRect(const CellRange& range, CellRange& largest);
    void FindRunsOfColumns(int width);

    int m_columns = 0;
    int m_rows = 0;
    int m_cellWidth = 1;
    int m_cellHeight = 1;
    std::vector<std::uint8_t> m_cells;

    // Scratch of the merge, kept so that a frame allocates nothing.
    std::vector<std::uint8_t> m_unmerged;
    std::vector<int> m_heights;
    std::vector<int> m_runStarts;
    std::vector<int> m_runEnds;
};

} // namespace Engine::Graphics
