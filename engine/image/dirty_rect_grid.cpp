#include "engine/image/dirty_rect_grid.h"

#include "engine/core/float_to_int.h"

#include <algorithm>
#include <cmath>

namespace Engine::Graphics
{

void CDirtyRectGrid::Init(int columns, int rows)
{
    m_cellWidth = 1;
    m_cellHeight = 1;
    Resize(columns, rows);
    Clear();
}

void CDirtyRectGrid::FitToScreen(int width, int height)
{
    m_cellWidth = kScreenCellWidth;
    m_cellHeight = kScreenCellHeight;
    Resize((width + m_cellWidth - 1) / m_cellWidth, (height + m_cellHeight - 1) / m_cellHeight);
}

void CDirtyRectGrid::Resize(int columns, int rows)
{
    if (columns == m_columns && rows == m_rows)
        return;
    m_columns = std::max(columns, 0);
    m_rows = std::max(rows, 0);
    m_cells.assign(static_cast<std::size_t>(m_columns) * m_rows, 0);
    m_unmerged.resize(m_cells.size());
    m_heights.resize(m_columns);
    m_runStarts.resize(m_columns);
    m_runEnds.resize(m_columns);
}

CellRange CDirtyRectGrid::RectToCells(const GridBox& box) const
{
    const auto width = static_cast<float>(m_cellWidth);
    const auto height = static_cast<float>(m_cellHeight);
    return {FloatToInt(std::floor(box.left / width)), FloatToInt(std::ceil(box.right / width)),
            FloatToInt(std::floor(box.top / height)), FloatToInt(std::ceil(box.bottom / height))};
}

bool CDirtyRectGrid::ClipToGrid(CellRange& range) const
{
    const CellRange clipped{std::max(range.firstColumn, 0), std::min(range.lastColumn, m_columns - 1),
                            std::max(range.firstRow, 0), std::min(range.lastRow, m_rows - 1)};
    if (clipped.firstColumn > clipped.lastColumn || clipped.firstRow > clipped.lastRow)
        return false;
    range = clipped;
    return true;
}

void CDirtyRectGrid::SetCellsDirty(CellRange range)
{
    if (ClipToGrid(range))
        Fill(m_cells, range, 1);
}

void CDirtyRectGrid::Clear()
{
    std::ranges::fill(m_cells, 0);
}

void CDirtyRectGrid::Fill(std::vector<std::uint8_t>& cells, const CellRange& range, std::uint8_t value) const
{
    for (std::ptrdiff_t row = range.firstRow; row <= range.lastRow; ++row)
        std::fill_n(cells.begin() + row * m_columns + range.firstColumn, range.lastColumn - range.firstColumn + 1,
                    value);
}

void CDirtyRectGrid::MergeRects(CellRange range, std::vector<UpdateRect>& rects, int maxColumns, int maxRows,
                                int maxCount)
{
    if (maxColumns < 1 || maxRows < 1 || !ClipToGrid(range))
        return;
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(range.firstRow) * m_columns;
    const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(range.lastRow + 1) * m_columns;
    std::copy(m_cells.begin() + first, m_cells.begin() + end, m_unmerged.begin() + first);

    CellRange rect;
    while (FindLargestRect(range, rect))
    {
        rect.lastColumn = rect.firstColumn + std::min(rect.lastColumn - rect.firstColumn, maxColumns - 1);
        rect.lastRow = rect.firstRow + std::min(rect.lastRow - rect.firstRow, maxRows - 1);
        rects.push_back({rect.firstColumn * m_cellWidth, (rect.lastColumn + 1) * m_cellWidth,
                         rect.firstRow * m_cellHeight, (rect.lastRow + 1) * m_cellHeight});
        if (std::ssize(rects) == maxCount)
            return;
        Fill(m_unmerged, rect, 0);
    }
}

bool CDirtyRectGrid::FindLargestRect(const CellRange& range, CellRange& largest)
{
    const int width = range.lastColumn - range.firstColumn + 1;
    std::fill_n(m_heights.begin(), width, 0);
    std::int64_t largestArea = 0;
    for (int row = range.firstRow; row <= range.lastRow; ++row)
    {
        const std::uint8_t* cells = &m_unmerged[static_cast<std::size_t>(row) * m_columns + range.firstColumn];
        for (int column = 0; column < width; ++column)
            m_heights[column] = cells[column] != 0 ? m_heights[column] + 1 : 0;
        FindRunsOfColumns(width);
        for (int column = 0; column < width; ++column)
        {
            const auto area = std::int64_t{m_heights[column]} * (m_runEnds[column] - m_runStarts[column] + 1);
            if (area <= largestArea)
                continue;
            largestArea = area;
            largest = {range.firstColumn + m_runStarts[column], range.firstColumn + m_runEnds[column],
                       row - m_heights[column] + 1, row};
        }
    }
    return largestArea > 0;
}

// For each column, the widest run of neighbours at least as high. Hopping over whole runs keeps this linear.
void CDirtyRectGrid::FindRunsOfColumns(int width)
{
    for (int column = 0; column < width; ++column)
    {
        int start = column;
        while (start > 0 && m_heights[start - 1] >= m_heights[column])
            start = m_runStarts[start - 1];
        m_runStarts[column] = start;
    }
    for (int column = width - 1; column >= 0; --column)
    {
        int end = column;
        while (end < width - 1 && m_heights[end + 1] >= m_heights[column])
            end = m_runEnds[end + 1];
        m_runEnds[column] = end;
    }
}

} // namespace Engine::Graphics
