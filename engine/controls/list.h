#pragma once

#include "engine/controls/base_control.h"
#include "engine/controls/list_item.h"

namespace Engine::Controls
{

class CSlider;

/// A scrolling list of rows, optionally in columns or as a tree; see ListStyle. It owns its rows.
/// A click on a row selects it and notifies the parent with NotifyCode::Changed.
class CList : public CBaseControl
{
public:
    static constexpr int32_t kDefaultColumnWidth = 10000;

    struct Column
    {
        int32_t width = kDefaultColumnWidth;
        CString title;
    };

    CList();
    ~CList() override;

    /// Appends a row. `flags` are RowFlag bits.
    CListRowItem& AddItem(std::string_view text, int32_t data = -1, uint32_t flags = 0);
    /// Appends a cell to a row.
    CListItem& AddCell(CListRowItem& row, std::string_view text);
    void ClearItems();
    /// Not owned; null for the default items.
    void SetItemFactory(IListItemFactory* factory) { m_itemFactory = factory; }

    int32_t GetItemCount() const { return static_cast<int32_t>(m_items.size()); }
    CListRowItem& GetItem(int32_t index) const { return *m_items[static_cast<size_t>(index)]; }
    /// -1 when the item is not a row of this list.
    int32_t IndexOfItem(const CListItem* item) const;
    /// The neighbouring row; the row itself at the end of the list; null for an empty list.
    CListRowItem* GetNextItem(const CListRowItem* item) const;
    CListRowItem* GetPrevItem(const CListRowItem* item) const;

    CListRowItem* GetSelectedItem() const { return m_selectedItem; }
    void SetSelectedItem(CListRowItem* item) { m_selectedItem = item; }

    /// Adds columns up to that index when there are fewer.
    Column& GetColumn(size_t index);
    CSlider& GetScrollBar() const;
    /// Whether the items are drawn with the smoothing draw flag.
    void SetSmooth(bool smooth) { m_smooth = smooth; }
    bool IsSmooth() const { return m_smooth; }

    /// Measures and places the rows and sets up the scroll bar. Draw() starts with it, and so should an override.
    void RecalcLayout();
    /// The index of the top row; 0 for an empty list.
    int32_t GetFirstVisibleIndex() const;
    /// The content y that is at the top of the client area.
    int32_t GetScrollTop() const;
    /// The rows that are at least partly in view, from the top.
    std::vector<CListRowItem*> GetRowsInView() const;
    /// Makes a row the top one, as far as the list scrolls.
    void ScrollToItem(int32_t index);
    /// True when all of the item's height is in view.
    bool IsItemVisible(const CListItem& item) const;
    /// In client coordinates; null when nothing is there.
    CListItem* ItemFromPoint(int32_t x, int32_t y) const;
    CListRowItem* ExpandBoxFromPoint(int32_t x, int32_t y) const;

    bool MessageHandler(ControlMessage& message) override;
    void Draw(CControlsDrawContext& context) override;

protected:
    void PostCreate() override;
    void OnSize(int32_t width, int32_t height) override;
    virtual std::unique_ptr<CListRowItem> CreateItem();
    virtual std::unique_ptr<CListItem> CreateCellItem(CListRowItem& row);

private:
    int32_t GetGridThickness() const { return HasStyle(ListStyle::Grid) ? 1 : 0; }
    int32_t GetShownRowCount() const { return static_cast<int32_t>(m_rowOfPosition.size()); }
    CListRowItem& GetShownRow(int32_t position) const
    {
        return GetItem(m_rowOfPosition[static_cast<size_t>(position)]);
    }
    CRect GetScrollBarRect() const;
    void LayOutRow(CListRowItem& row, int32_t y);
    void DrawCells(CControlsDrawContext& context) const;
    void DrawGrid(CControlsDrawContext& context) const;

    CListItem* SelectRowAt(int32_t x, int32_t y);
    bool ToggleRowAt(int32_t x, int32_t y);
    void ClickRowAt(int32_t x, int32_t y);
    bool HandleKey(Key key);
    void SelectPosition(int32_t position);
    void NotifyChoice();

    bool m_smooth = false;
    std::vector<std::unique_ptr<CListRowItem>> m_items;
    CListRowItem* m_selectedItem = nullptr;
    std::vector<Column> m_columns;
    // A "position" counts the shown rows only; it is what the scroll bar holds.
    std::vector<int32_t> m_rowOfPosition;
    std::vector<int32_t> m_positionOfRow;
    int32_t m_fittingRows = 0;
    uint32_t m_timesCleared = 0;
    IListItemFactory* m_itemFactory = nullptr;
    CRefPointer<CSlider> m_scrollBar;
};

} // namespace Engine::Controls
