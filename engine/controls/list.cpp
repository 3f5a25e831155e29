#include "engine/controls/list.h"

#include "engine/controls/controls_manager.h"
#include "engine/controls/slider.h"

#include <algorithm>

namespace Engine::Controls
{

CList::CList() : m_columns(1), m_scrollBar(MakeRef<CSlider>()) {}

CList::~CList() = default;

void CList::PostCreate()
{
    constexpr int32_t kScrollBarID = -1;
    const CRect rect = GetScrollBarRect();
    m_scrollBar->Create(GetManager(), this, rect.left, rect.top, rect.Width(), rect.Height(), {},
                        Style::Visible | Style::Child | SliderStyle::Vertical, kScrollBarID);
}

void CList::OnSize(int32_t, int32_t)
{
    m_scrollBar->SetRect(GetScrollBarRect());
}

CRect CList::GetScrollBarRect() const
{
    CRect rect = GetClientRect();
    rect.left = rect.right - GetManager().GetLook().arrowLength;
    return rect;
}

CSlider& CList::GetScrollBar() const
{
    return *m_scrollBar;
}

CList::Column& CList::GetColumn(size_t index)
{
    if (index >= m_columns.size())
        m_columns.resize(index + 1);
    return m_columns[index];
}

std::unique_ptr<CListRowItem> CList::CreateItem()
{
    return m_itemFactory ? m_itemFactory->CreateItem(*this) : std::make_unique<CListRowItem>(*this);
}

std::unique_ptr<CListItem> CList::CreateCellItem(CListRowItem& row)
{
    return m_itemFactory ? m_itemFactory->CreateCellItem(row) : std::make_unique<CListCellItem>(row.GetOwner());
}

CListRowItem& CList::AddItem(std::string_view text, int32_t data, uint32_t flags)
{
    CListRowItem& row = *m_items.emplace_back(CreateItem());
    row.SetText(text);
    row.SetData(data);
    row.SetFlags(flags);
    row.m_rowHead = &row;
    RecalcLayout();
    return row;
}

CListItem& CList::AddCell(CListRowItem& row, std::string_view text)
{
    CListItem* last = &row;
    while (last->m_nextCell)
        last = last->m_nextCell.get();

    last->m_nextCell = CreateCellItem(row);
    CListItem& cell = *last->m_nextCell;
    cell.SetText(text);
    cell.m_rowHead = &row;
    RecalcLayout();
    return cell;
}

void CList::ClearItems()
{
    ++m_timesCleared;
    m_selectedItem = nullptr;
    m_rowOfPosition.clear();
    m_positionOfRow.clear();
    m_items.clear();
    m_scrollBar->SetPositionAndNotify(0);
}

int32_t CList::IndexOfItem(const CListItem* item) const
{
    const auto found = std::ranges::find_if(m_items, [item](const auto& row) { return row.get() == item; });
    return found == m_items.end() ? -1 : static_cast<int32_t>(found - m_items.begin());
}

CListRowItem* CList::GetNextItem(const CListRowItem* item) const
{
    return m_items.empty() ? nullptr : &GetItem(std::min(IndexOfItem(item) + 1, GetItemCount() - 1));
}

CListRowItem* CList::GetPrevItem(const CListRowItem* item) const
{
    return m_items.empty() ? nullptr : &GetItem(std::max(IndexOfItem(item) - 1, 0));
}

void CList::RecalcLayout()
{
    m_rowOfPosition.clear();
    m_positionOfRow.clear();
    m_fittingRows = 0;

    int32_t y = 0;
    for (int32_t index = 0; index < GetItemCount(); ++index)
    {
        m_positionOfRow.push_back(GetShownRowCount());
        CListRowItem& row = GetItem(index);
        if (!row.IsShown())
            continue;
        m_rowOfPosition.push_back(index);
        LayOutRow(row, y);
        y += row.GetRect().Height() + GetGridThickness();
        if (y < GetClientRect().Height())
            ++m_fittingRows;
    }

    m_scrollBar->SetRange(0, GetShownRowCount() - m_fittingRows);
    m_scrollBar->SetVisible(m_fittingRows < GetShownRowCount());
}

void CList::LayOutRow(CListRowItem& row, int32_t y)
{
    int32_t x = 0;
    size_t column = 0;
    for (CListItem* cell = &row; cell; cell = cell->GetNextCell())
    {
        const int32_t left = cell == &row ? x : x + GetGridThickness();
        for (int32_t spanned = 0; spanned < cell->GetColumnSpan(); ++spanned)
            x += GetColumn(column++).width;
        cell->m_rect = {left, y, x, y + cell->Measure().y};
    }
}

int32_t CList::GetFirstVisibleIndex() const
{
    if (m_rowOfPosition.empty())
        return 0;
    return m_rowOfPosition[static_cast<size_t>(std::clamp(m_scrollBar->GetPosition(), 0, GetShownRowCount() - 1))];
}

int32_t CList::GetScrollTop() const
{
    return m_items.empty() ? 0 : GetItem(GetFirstVisibleIndex()).GetRect().top;
}

void CList::ScrollToItem(int32_t index)
{
    if (index >= 0 && index < std::ssize(m_positionOfRow))
        m_scrollBar->SetPositionAndNotify(m_positionOfRow[static_cast<size_t>(index)]);
}

bool CList::IsItemVisible(const CListItem& item) const
{
    const int32_t top = GetScrollTop();
    return item.GetRect().top >= top && item.GetRect().bottom - top <= GetClientRect().Height();
}

std::vector<CListRowItem*> CList::GetRowsInView() const
{
    const int32_t bottom = GetScrollTop() + GetClientRect().Height();
    std::vector<CListRowItem*> rows;
    for (int32_t index = GetFirstVisibleIndex(); index < GetItemCount(); ++index)
    {
        CListRowItem& row = GetItem(index);
        if (!row.IsShown())
            continue;
        if (row.GetRect().top >= bottom)
            break;
        rows.push_back(&row);
    }
    return rows;
}

CListItem* CList::ItemFromPoint(int32_t x, int32_t y) const
{
    const CPoint point(x, y + GetScrollTop());
    for (int32_t index = GetFirstVisibleIndex(); index < GetItemCount(); ++index)
    {
        CListRowItem& row = GetItem(index);
        if (!row.IsShown() || !IsItemVisible(row))
            continue;
        const CListItem* last = &row;
        while (last->GetNextCell())
            last = last->GetNextCell();
        // The row that spans the point answers for it, so that a point beside a cell that is taller or shorter
        // than its head, or between two cells, hits nothing rather than a neighbouring row.
        if (!PointInRect(CRect(row.GetRect().left, row.GetRect().top, last->GetRect().right, last->GetRect().bottom),
                         point))
            continue;
        for (CListItem* cell = &row; cell; cell = cell->GetNextCell())
        {
            if (PointInRect(cell->GetRect(), point))
                return cell;
        }
        return nullptr;
    }
    return nullptr;
}

CListRowItem* CList::ExpandBoxFromPoint(int32_t x, int32_t y) const
{
    if (!HasStyle(ListStyle::Tree))
        return nullptr;

    for (const auto& row : m_items)
    {
        const int32_t middle = row->GetRect().top - GetScrollTop() + (row->GetRect().Height() + GetGridThickness()) / 2;
        if (row->HasFlag(RowFlag::Parent) && row->IsShown() && PointInRect(row->GetExpandBox(middle), x, y))
            return row.get();
    }
    return nullptr;
}

} // namespace Engine::Controls
