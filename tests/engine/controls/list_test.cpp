#include "engine/controls/list.h"

#include "engine/controls/combo_box.h"
#include "engine/controls/slider.h"
#include "tests/engine/controls/controls_fixture.h"

namespace Engine::Controls
{
namespace
{

using testing::ElementsAre;
using testing::Pair;

constexpr int32_t kID = 5;

class ListTest : public ControlsTest
{
protected:
    /// Five rows high, of which four count as fitting.
    void MakeList(int rows, uint32_t style = 0)
    {
        list = Add<CList>(*dialog, {0, 0, 200, 100}, kTabChild | style, kID);
        for (int row = 0; row < rows; ++row)
            list->AddItem("row", row);
    }

    int Selected() const { return list->IndexOfItem(list->GetSelectedItem()); }

    CRefPointer<CList> list;
};

TEST_F(ListTest, ScrollsWithItsBarAndSelectsWhatIsClicked)
{
    MakeList(4);
    EXPECT_FALSE(list->GetScrollBar().IsVisible());
    while (list->GetItemCount() < 10)
        list->AddItem("more");
    EXPECT_EQ(list->GetScrollBar().GetMaximum(), 6);

    Click(190, 90);
    EXPECT_EQ(list->GetFirstVisibleIndex(), 6);
    dialog->notifications.clear();
    Click(50, 30);
    EXPECT_EQ(Selected(), 7);
    EXPECT_THAT(dialog->notifications, ElementsAre(Pair(kID, NotifyCode::Changed)));
}

TEST_F(ListTest, KeysMoveTheSelectionAndKeepItInView)
{
    MakeList(12);
    const std::tuple<Key, int, int> steps[] = {
        {Key::Down, 0, 0}, {Key::Up, 0, 0},     {Key::PageDown, 4, 0}, {Key::Down, 5, 1},
        {Key::End, 11, 7}, {Key::PageUp, 7, 7}, {Key::Up, 6, 6},       {Key::Home, 0, 0},
    };
    for (const auto& [key, selected, top] : steps)
    {
        Tap(key);
        EXPECT_THAT(std::pair(Selected(), list->GetFirstVisibleIndex()), Pair(selected, top));
    }
    dialog->notifications.clear();
    Tap(Key::Return);
    EXPECT_THAT(dialog->notifications, ElementsAre(Pair(kID, NotifyCode::Changed)));
}

TEST_F(ListTest, CollapsingHidesNestedRowsAndScrollsBack)
{
    MakeList(10, ListStyle::Tree);
    list->GetItem(1).SetFlags(RowFlag::Parent);
    for (int row = 2; row < 9; ++row)
        list->GetItem(row).SetParentRow(&list->GetItem(row - 1));
    list->ScrollToItem(1);

    Click(5, 10);
    EXPECT_EQ(Selected(), -1);
    EXPECT_FALSE(list->GetScrollBar().IsVisible());
    EXPECT_EQ(list->ItemFromPoint(50, 10), &list->GetItem(0));
    EXPECT_EQ(list->ItemFromPoint(50, 50), &list->GetItem(9));

    Click(5, 30);
    EXPECT_EQ(list->ItemFromPoint(50, 50), &list->GetItem(2));
}

TEST_F(ListTest, LaysCellsOutInColumnsAndSelectsTheirRow)
{
    MakeList(2, ListStyle::Grid);
    list->GetColumn(0).width = 50;
    list->GetColumn(1).width = 30;
    list->GetColumn(2).width = 40;
    CListItem& cell = list->AddCell(list->GetItem(1), "cell");
    cell.SetColumnSpan(2);
    list->RecalcLayout();
    EXPECT_EQ(cell.GetRect(), CRect(51, 21, 120, 41));

    Click(50, 30);
    EXPECT_EQ(Selected(), -1);
    Click(51, 30);
    EXPECT_EQ(Selected(), 1);
}

/// Cells of a height of their own, which the line height of the font would not give.
class CSizedCells : public IListItemFactory
{
public:
    struct CCell : CListCellItem
    {
        CCell(CList& owner, int32_t height) : CListCellItem(owner), height(height) {}
        CPoint Measure() const override { return {0, height}; }
        int32_t height;
    };

    std::unique_ptr<CListRowItem> CreateItem(CList& list) override { return std::make_unique<CListRowItem>(list); }
    std::unique_ptr<CListItem> CreateCellItem(CListRowItem& row) override
    {
        return std::make_unique<CCell>(row.GetOwner(), heights.at(made++));
    }

    std::vector<int32_t> heights;
    size_t made = 0;
};

TEST_F(ListTest, APointHitsTheCellOfTheRowWhoseSpanHoldsIt)
{
    // Heads of 20 in a column of 50, cells in a column of 30 one pixel further right, rows 21 apart:
    // row 0 has a cell of 30 that reaches into row 1, row 1 a cell of 10 that ends halfway down its head.
    CSizedCells cells;
    cells.heights = {30, 10, 20};
    list = Add<CList>(*dialog, {0, 0, 200, 100}, kTabChild | ListStyle::Grid, kID);
    list->SetItemFactory(&cells);
    list->GetColumn(0).width = 50;
    list->GetColumn(1).width = 30;
    for (int row = 0; row < 3; ++row)
        list->AddCell(list->AddItem("row", row), "cell");
    ASSERT_EQ(list->GetItem(0).GetNextCell()->GetRect(), CRect(51, 0, 80, 30));
    ASSERT_EQ(list->GetItem(1).GetRect(), CRect(0, 21, 50, 41));

    const auto head = [&](int row) { return &list->GetItem(row); };
    const auto cell = [&](int row) { return list->GetItem(row).GetNextCell(); };
    const std::tuple<int, int, CListItem*> cases[] = {
        {10, 10, head(0)}, // in row 0's head
        {60, 25, cell(0)}, // in row 0's cell, where it reaches beside row 1's head
        {10, 45, head(2)}, // in row 2's head
        {50, 10, nullptr}, // between the head and the cell
        {10, 25, nullptr}, // under row 0's head, above the foot of its cell
        {10, 35, nullptr}, // in row 1's head, below the foot of its cell
        {60, 35, nullptr}, // under row 1's cell
        {85, 10, nullptr}, // right of the last cell
    };
    for (const auto& [x, y, expected] : cases)
        EXPECT_EQ(list->ItemFromPoint(x, y), expected) << x << ", " << y;
}

TEST_F(ListTest, MayBeClearedInAnswerToAClick)
{
    struct CClearingPanel : CBaseControl
    {
        bool MessageHandler(ControlMessage& message) override
        {
            if (message.type == MessageType::Notify)
                static_cast<CList&>(*GetChildAt(0)).ClearItems();
            return true;
        }
    };
    list = Add<CList>(*Add<CClearingPanel>(*dialog, {0, 0, 200, 100}, kChild), {0, 0, 200, 100}, kChild);
    list->AddItem("row");
    Click(10, 10);
    Tap(Key::End);
    Render();
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
}

class ComboBoxTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        combo = Add<CComboBox>(*dialog, {100, 100, 300, 200}, kTabChild, kID);
        for (int entry = 0; entry < 10; ++entry)
            combo->AddEntry("entry", entry);
    }

    void Open()
    {
        Click(290, 108);
        ASSERT_TRUE(combo->IsOpen());
    }

    int Current() const { return combo->GetCurrentEntry() ? combo->GetCurrentEntry()->GetItem().GetData() : -1; }

    CRefPointer<CComboBox> combo;
};

TEST_F(ComboBoxTest, AChoiceClosesTheListAndReachesTheParent)
{
    EXPECT_EQ(combo->GetRect(), CRect(100, 100, 300, 116));
    Open();
    EXPECT_EQ(combo->GetDropDownList().GetScreenRect(), CRect(100, 116, 300, 216));
    Click(150, 145);
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_EQ(Current(), 1);
    EXPECT_THAT(dialog->notifications, ElementsAre(Pair(kID, NotifyCode::Changed)));
    EXPECT_TRUE(combo->IsFocused());

    Open();
    Tap(Key::Down);
    Tap(Key::Return);
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(manager->GetCapture(), nullptr);
}

TEST_F(ComboBoxTest, StaysOpenForItsScrollBarAndClosesForAClickElsewhere)
{
    Open();
    Click(290, 205);
    EXPECT_TRUE(combo->IsOpen());
    EXPECT_EQ(combo->GetDropDownList().GetFirstVisibleIndex(), 6);

    Click(500, 500);
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_EQ(Current(), -1);
    EXPECT_THAT(dialog->notifications, testing::Contains(Pair(kID, NotifyCode::Changed)));
}

} // namespace
} // namespace Engine::Controls
