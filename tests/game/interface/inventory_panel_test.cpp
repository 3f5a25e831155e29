#include "game/interface/inventory_panel.h"

#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/graphics/draw_params.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/interface/inventory_list.h"
#include "game/interface/inventory_tip.h"
#include "game/interface/item_picture.h"
#include "game/interface/quest_inventory_hint.h"
#include "game/objects/quest_object.h"
#include "tests/support/chapter/altered_package.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/matchers.h"
#include "tools/authoring/place/place_writer.h"

#include <algorithm>
#include <array>

using namespace Testing;
using Engine::CPoint;

namespace
{

class InventoryPanelTest : public ChapterTest
{
protected:
    CInventoryPanel& Panel() { return player.Chapter().GetInventoryPanel(); }

    /// The screen point in the middle of the n-th cell from the left.
    CPoint Column(int column)
    {
        const InventoryLayout& layout = Panel().GetLayout();
        const CPoint point(layout.cellArea.left + layout.cellSize.x * column + layout.cellSize.x / 2, 50);
        return CPoint::FromVector2(player.Chapter().GetView().GetInterface().ToScreen(point.ToVector2()));
    }

    uint32_t ColorInColumn(int column)
    {
        player.Wait(2);
        return game.Screenshot().At(Column(column).x, Column(column).y);
    }

    static Engine::CRect Shelf(int index) { return {100 + index * 45, 200, 140 + index * 45, 240}; }
};

TEST_F(InventoryPanelTest, AWrongUseSendsTheItemBackAndAUsedItemLeavesNoGap)
{
    const auto key = hall.Item("key", Shelf(0), Paint::Red);
    hall.Item("leaf", Shelf(1), Paint::Green);
    logic.Use(key, hall.Object("door", {500, 300, 600, 400})).UsesUpItem();
    Start();
    player.Click("key");
    player.Click("leaf");

    player.Hold("leaf");
    player.ClickAt(player.Aim("door"));
    EXPECT_EQ(player.Chapter().GetStatistics().incorrectUses, 1);
    EXPECT_FALSE(player.Holds("leaf"));
    EXPECT_TRUE(player.Object("leaf").GetFlight().IsReturning());
    EXPECT_EQ(ColorInColumn(1), kGreen);

    player.Hold("key");
    game.Click({400, 400}, Platform::MouseButton::Right);
    EXPECT_FALSE(player.Holds("key"));
    EXPECT_EQ(ColorInColumn(0), kRed);

    player.Use("key", "door");
    EXPECT_EQ(ColorInColumn(0), kGreen);
    EXPECT_NE(ColorInColumn(1), kGreen);
}

// A picture is cut to a rectangle only upright, moved and scaled along the axes, mirrored or not, as the thing in
// hand is drawn; one that its matrix would turn is refused, not drawn unturned.
TEST_F(InventoryPanelTest, APictureCutToARectangleIsNeverTurned)
{
    hall.Item("key", Shelf(0), Paint::Red);
    Start();
    player.Click("key");
    const CQuestObject& key = player.Object("key");
    const Engine::Graphics::CDrawParams& sprite = *key.GetSprite();
    const Engine::CRectF clip(100, 100, 300, 300);
    const Engine::CMatrix23 at = Engine::CMatrix23::Translation(200, 200);

    EXPECT_NO_THROW(
        DrawSpriteTransformed(key, sprite, {.matrix = at * Engine::CMatrix23::Scaling(-1, 2), .clip = clip}));
    EXPECT_THROW(DrawSpriteTransformed(key, sprite, {.matrix = at * Engine::CMatrix23::Rotation(0.5f), .clip = clip}),
                 Engine::CException);
    EXPECT_NO_THROW(DrawSpriteTransformed(key, sprite, {.matrix = at * Engine::CMatrix23::Rotation(0.5f)}));
}

TEST_F(InventoryPanelTest, ATakenItemsFollowersMoveUpOneCellEvenInFlight)
{
    const std::array names = {"cup", "bell", "ring"};
    for (int index = 0; index < std::ssize(names); ++index)
        hall.Item(names[index], Shelf(index));
    Start();
    player.Click("cup");
    player.Click("bell");
    player.ClickAt(player.Aim("ring"));
    const CQuestObject& ring = player.Object("ring");
    ASSERT_TRUE(ring.GetFlight().IsTravelling());

    Panel().RemoveObject(player.Object("cup"));
    ASSERT_EQ(Panel().GetItemCount(), 2);
    // Each follower comes in from where it stood: the bell one cell to the right of its new cell, the ring two.
    EXPECT_EQ(Panel().GetItems()[0].slide, 1.0f);
    EXPECT_EQ(Panel().GetItems()[1].slide, 2.0f);

    player.Settle();
    // It lands in the cell it now has, not in the one it set out for.
    EXPECT_NEAR(ring.GetFlight().GetPosition().x, static_cast<float>(Column(1).x), 1.0f);
}

TEST_F(InventoryPanelTest, AReplacementTakesTheCellOfTheItemItReplacesAndNoFollowerMoves)
{
    const std::array names = {"cup", "bell", "ring", "label"};
    for (int index = 0; index < std::ssize(names); ++index)
        hall.Item(names[index], Shelf(index));
    Start();
    for (const char* name : {"cup", "bell", "ring"})
        player.Click(name);
    player.Hold("cup");

    Panel().ReplaceObject(player.Object("cup"), player.Object("label"));
    EXPECT_EQ(Panel().GetSelected(), nullptr);
    ASSERT_EQ(Panel().GetItemCount(), 3);
    EXPECT_EQ(Panel().IndexOf(player.Object("label")), 0);
    EXPECT_EQ(Panel().GetItems()[1].slide, 0.0f);

    // One that is carried already keeps its own cell, and the replaced one's closes up.
    Panel().ReplaceObject(player.Object("bell"), player.Object("ring"));
    ASSERT_EQ(Panel().GetItemCount(), 2);
    EXPECT_EQ(Panel().IndexOf(player.Object("ring")), 1);
    EXPECT_FALSE(Panel().Contains(player.Object("bell")));
}

class SlidingCellTest : public InventoryPanelTest, public testing::WithParamInterface<double>
{
};

// A quick press just after a use, on the picture that has yet to slide into the freed cell, takes that picture's item;
// at long frames too, where the press is read after the slide has gone on, and a tap that a move follows later still.
TEST_P(SlidingCellTest, APressTakesTheItemDrawnUnderItAsThePicturesSlide)
{
    const auto cup = hall.Item("cup", Shelf(0));
    hall.Item("bell", Shelf(1));
    hall.Item("ring", Shelf(2));
    logic.Use(cup, hall.Object("door", {500, 300, 600, 400})).UsesUpItem();
    Start();
    for (const char* name : {"cup", "bell", "ring"})
        player.Click(name);
    player.Settle();

    player.frame = GetParam();
    player.Hold("cup");
    player.PointAt(player.Aim("door"));
    game.Events().PressButton();
    game.Tick(player.frame);
    ASSERT_FALSE(player.Carries("cup"));
    const CQuestObject& bell = player.Object("bell");
    ASSERT_GT(Panel().GetItems()[Panel().IndexOf(bell)].slide, 0.5f);

    // The bell is drawn more than half a cell to the right of its new cell: over the cell that the ring has now.
    const CPoint drawn = CPoint::FromVector2(Panel().GetCellScreenPosition(bell));
    game.Events().ReleaseButton();
    player.TapAndMoveOn(drawn, {500, 100});
    player.Wait(0.5);
    EXPECT_TRUE(player.Holds("bell"));
}

INSTANTIATE_TEST_SUITE_P(Frames, SlidingCellTest, testing::Values(1.0 / 60, 0.1));

TEST_F(InventoryPanelTest, AnItemsOwnEffectSparklesAboutItsCell)
{
    hall.Item("thread", {200, 200, 240, 240}, Paint::Red).Set("InventoryEmitter", "enchanted");
    Start();
    game.SetDrawing(true);
    player.ClickAt(player.Aim("thread"));
    player.Settle();
    // The sparkles of the pick-up itself die down first.
    player.Wait(2);
    const CPoint cell = CPoint::FromVector2(Panel().GetCellScreenPosition(player.Object("thread")));
    const Engine::CRectF aboutTheCell(cell.x - 60.0f, cell.y - 60.0f, cell.x + 60.0f, cell.y + 60.0f);

    // What twinkles from one frame to the next is the effect.
    int nearTheCell = 0;
    int elsewhere = 0;
    auto before = game.Screenshot();
    for (int frame = 0; frame < 10; ++frame)
    {
        player.Wait(0.1);
        auto now = game.Screenshot();
        for (int y = 0; y < now.height; ++y)
            for (int x = 0; x < now.width; ++x)
                if (!SameColor(now.At(x, y), before.At(x, y), 40))
                    ++(aboutTheCell.Contains(CPoint(x, y).ToVector2()) ? nearTheCell : elsewhere);
        before = std::move(now);
    }
    EXPECT_GT(nearTheCell, 0);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(InventoryPanelTest, MoreItemsThanCellsScrollAndSurviveARestartInTheirOrder)
{
    constexpr int kItems = 10;
    for (int index = 0; index < kItems; ++index)
        hall.Item("item" + std::to_string(index), Shelf(index), index == kItems - 1 ? Paint::Red : Paint::Blue);
    Start();
    ASSERT_EQ(Panel().GetLayout().visibleCells, 8);
    for (int index = 0; index < kItems; ++index)
        player.ClickAt(player.Aim("item" + std::to_string(index)));
    player.Settle();
    EXPECT_EQ(ColorInColumn(7), kRed);

    for (const char* expected : {"item1", "item0", "item0"})
    {
        player.Press(HudControl::ScrollLeft);
        player.Wait(1);
        player.ClickAt(Column(0));
        EXPECT_TRUE(player.Holds(expected)) << expected;
        player.ClickAt(Column(0));
        player.Settle();
    }

    Start();
    EXPECT_EQ(Panel().IndexOf(player.Object("item9")), 9);
    EXPECT_EQ(Panel().GetSelected(), nullptr);
}

TEST_F(InventoryPanelTest, PartsShareOneCellAndAllLandWhenThePlayerLeaves)
{
    const auto necklace = hall.Object("necklace", Shelf(9)).Hidden().Inactive();
    const auto counter = logic.Counter("pearls", necklace);
    for (int index = 0; index < 4; ++index)
    {
        const auto pearl = hall.Object("pearl" + std::to_string(index), Shelf(index));
        logic.Click(pearl).PickUp(pearl).Trigger(counter);
    }
    logic.Click(hall.Object("door", {500, 300, 600, 400})).MoveTo(chapter.AddRoom("yard", Paint::Green).Block());
    Start();

    player.Click("pearl0");
    player.ClickAt(Column(0));
    EXPECT_FALSE(player.Holds("necklace"));

    for (const char* name : {"pearl1", "pearl2", "pearl3", "door"})
        player.ClickAt(player.Aim(name));
    EXPECT_TRUE(Panel().GetPendingUnits().empty());
    player.Settle();
    EXPECT_EQ(Panel().GetItemCount(), 1);
    EXPECT_EQ(player.Object("necklace").counter.value, 4);
    player.ClickAt(Column(0));
    EXPECT_TRUE(player.Holds("necklace"));
}

TEST_F(InventoryPanelTest, TheTipNamesAnItemAfterAWhile)
{
    hall.Item("key", Shelf(0)).Set("NameID", "QUEST_CRYSTAL");
    Start();
    player.Click("key");
    const CQuestInventoryHint& tip = *Panel().GetTip().GetHint();

    player.PointAt(Column(0));
    player.Wait(0.3);
    EXPECT_FALSE(tip.IsVisible());
    player.Wait(1);
    EXPECT_TRUE(tip.IsVisible() && tip.IsShown());
    EXPECT_EQ(tip.GetText(), player.Chapter().GetText("QUEST_CRYSTAL"));

    player.PointAt({500, 300});
    player.Wait(1);
    EXPECT_FALSE(tip.IsVisible());
}

TEST_F(InventoryPanelTest, ATipPutAwayWaitsItsWholeDelayAgainEvenOverAnEmptyCell)
{
    hall.Item("key", Shelf(0));
    Start();
    player.Click("key");
    const CQuestInventoryHint& tip = *Panel().GetTip().GetHint();
    player.PointAt(Column(0));
    player.Wait(2);
    ASSERT_TRUE(tip.IsShown());

    game.Click(Column(1), Platform::MouseButton::Right);
    player.Wait(1);
    ASSERT_EQ(tip.GetAlpha(), 0.0f);
    player.PointAt(Column(0));
    player.Wait(0.25);
    EXPECT_FALSE(tip.IsShowing() || tip.IsShown());
    player.Wait(1);
    EXPECT_TRUE(tip.IsShown());
}

TEST_F(InventoryPanelTest, ADamagedRecordIsRefused)
{
    hall.Item("key", Shelf(0));
    Start();
    const auto read = [&](std::initializer_list<int32_t> words) {
        Engine::CMemoryStream stream;
        Engine::CArchive(stream, Engine::CArchive::Mode::Write)
            .WriteBytes(words.begin(), words.size() * sizeof(int32_t));
        stream.Seek(0);
        Engine::CArchive reader(stream, Engine::CArchive::Mode::Read);
        Panel().Serialize(reader);
    };
    EXPECT_THROW(read({-1}), Engine::CException);
    EXPECT_THROW(read({1000, 0}), Engine::CException);
    EXPECT_THROW(read({1, 1000}), Engine::CException);
    EXPECT_THROW(read({1, -2}), Engine::CException);
    read({2, -1, 1});
    EXPECT_EQ(Panel().GetItemCount(), 1);
}

TEST_F(InventoryPanelTest, ALongListGetsSlotsForAllAndAFindStrikesItsOwnEntryOut)
{
    TestRoom& scene = chapter.AddScene("attic", Paint::Blue);
    std::vector<Authoring::CLogicNode> things;
    for (int index = 0; index < 18; ++index)
        things.push_back(scene.Object("thing" + std::to_string(index), Shelf(index)));
    scene.logic.ListToFind(things);
    logic.Start().Trigger(logic.Search("search", chapter.LogicFileOf(scene)));
    logic.Click(hall.Object("ladder", {500, 200, 600, 300})).MoveTo(scene.Block());
    Start();
    player.Click("ladder");
    player.ReadOn();

    const CInventoryList& list = Panel().GetList();
    const CLocation& attic = *player.Chapter().GetCurrentLocation();
    const auto slotOf = [&](const char* name) { return list.GetListSlotCentre(attic, player.Object(name)); };
    const CPoint diagonal = slotOf("thing5") - slotOf("thing0");
    EXPECT_EQ(slotOf("thing17") - slotOf("thing0"), CPoint(diagonal.x, 4 * diagonal.y));

    player.Click("thing17");
    player.Wait(0.2);
    game.Draw();
    player.Wait(2);
    EXPECT_EQ(attic.GetHiddenObjectList().GetStroke(17), CHiddenObjectList::kStrokeMaximum);
    EXPECT_EQ(attic.GetHiddenObjectList().GetStroke(16), CHiddenObjectList::kNoStroke);
}

/// Two diaries of one name, a key, and a lamp that a curtain takes out of the search.
class CountedListTest : public InventoryPanelTest
{
protected:
    CountedListTest()
    {
        TestRoom& scene = chapter.AddScene("attic", Paint::Blue);
        std::vector<Authoring::CLogicNode> things;
        for (const char* name : {"diary1", "diary2", "key", "lamp"})
            things.push_back(scene.Object(name, Shelf(static_cast<int>(things.size()))));
        things[0].Set("NameID", "NOTEBOOK_DIARY");
        things[1].Set("NameID", "NOTEBOOK_DIARY");
        scene.logic.ListToFind(things);
        scene.logic.Click(scene.Object("curtain", Shelf(6))).Deactivate(things[3]);
        logic.Start().Trigger(logic.Search("search", chapter.LogicFileOf(scene)));
        logic.Click(hall.Object("ladder", {500, 200, 600, 300})).MoveTo(scene.Block());
    }

    void EnterTheAttic()
    {
        Start();
        player.Click("ladder");
        player.ReadOn();
        game.Draw();
    }
};

TEST_F(CountedListTest, CountsTheEnabledAndTheUnfoundObjectsOfEachGroup)
{
    using Counts = std::vector<std::pair<int, int>>;
    EnterTheAttic();
    const CInventoryList& list = Panel().GetList();
    EXPECT_EQ(list.GetGroupCounts(), (Counts{{2, 2}, {1, 1}, {1, 1}}));

    player.Click("diary2");
    player.Click("curtain");
    game.Draw();
    EXPECT_EQ(list.GetGroupCounts(), (Counts{{2, 1}, {1, 1}, {0, 1}}));
}

TEST_F(CountedListTest, AFindIsCountedAndALastOneStruckAtTheClickWhileItsFlightRuns)
{
    EnterTheAttic();
    const CHiddenObjectList& list = player.Chapter().GetCurrentLocation()->GetHiddenObjectList();
    player.ClickAt(player.Aim("diary1"));
    ASSERT_TRUE(player.Object("diary1").IsFlying());
    EXPECT_EQ(list.GetEntryCount(0), 1) << "the diaries show no count any more";

    player.ClickAt(player.Aim("key"));
    ASSERT_TRUE(player.Object("key").IsFlying());
    EXPECT_EQ(list.GetEntryCount(1), 0);
    EXPECT_GE(list.GetStroke(1), 0.0f) << "the key's strike has begun";

    player.Settle();
    EXPECT_EQ(list.GetEntryCount(0), 1);
    EXPECT_GT(list.GetStroke(1), CHiddenObjectList::kStrokeDrawn) << "the landing does not strike the key again";
}

void SetTuning(AlteredPackage& package, std::string_view key, std::string_view value)
{
    FileBytes& bytes = package.files.at("xml/game.xml");
    std::string text(bytes.begin(), bytes.end());
    const std::string attribute = std::string(key) + "=\"";
    const size_t start = text.find(attribute) + attribute.size();
    ASSERT_GE(start, attribute.size()) << key;
    text.replace(start, text.find('"', start) - start, value);
    bytes.assign(text.begin(), text.end());
}

/// Strikes that are done long before a flight lands.
class QuickStrikeListTest : public CountedListTest
{
protected:
    void AlterPackage(AlteredPackage& package) override { SetTuning(package, "hidden_stroke_amount_time", "0.05"); }
};

TEST_F(QuickStrikeListTest, TheSearchIsWonOnlyOnceTheLastFindHasLanded)
{
    EnterTheAttic();
    for (const char* name : {"diary1", "diary2", "key"})
        player.Click(name);
    const CHiddenObjectList& list = player.Chapter().GetCurrentLocation()->GetHiddenObjectList();
    const CQuestObject& lamp = player.Object("lamp");
    player.ClickAt(player.Aim("lamp"));
    ASSERT_TRUE(lamp.IsFlying());

    bool wonInFlight = false;
    ASSERT_TRUE(player.WaitUntil([&] {
        wonInFlight = wonInFlight || (list.IsFinished() && lamp.IsFlying());
        return list.IsFinished();
    }));
    EXPECT_FALSE(wonInFlight);
}

class ListWithoutItsCounterTextTest : public CountedListTest
{
protected:
    void AlterPackage(AlteredPackage& package) override
    {
        FileBytes& locale = package.files.at("xml/locale.xml");
        const std::string_view id = "CLASSIC_HO_COUNTER";
        const auto found = std::ranges::search(locale, id);
        ASSERT_FALSE(found.empty());
        found.back() = 'X';
    }
};

TEST_F(ListWithoutItsCounterTextTest, RefusesToDrawTheList)
{
    EXPECT_THAT([&] { EnterTheAttic(); }, ThrowsWith("Can't find string for 'CLASSIC_HO_COUNTER'"));
}

/// The list with another number of entries a row in the tuning.
class ListRowTest : public CountedListTest
{
protected:
    void AlterPackage(AlteredPackage& package) override { SetTuning(package, "classic_hidden_items_per_row", perRow); }

    std::string perRow;
};

TEST_F(ListRowTest, ARowEndsAfterItsCountAndANegativeCountNeverEndsOne)
{
    perRow = "-3";
    EnterTheAttic();
    const CInventoryList& list = Panel().GetList();
    const int step = list.GetSlotCentre(1).x - list.GetSlotCentre(0).x;
    EXPECT_LT(step, 0);
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(list.GetSlotCentre(slot), list.GetSlotCentre(0) + CPoint(slot * step, 0)) << slot;
}

TEST_F(ListRowTest, TheBundledCountWrapsAfterFourEntries)
{
    perRow = "4";
    EnterTheAttic();
    const CInventoryList& list = Panel().GetList();
    EXPECT_EQ(list.GetSlotCentre(3).y, list.GetSlotCentre(0).y);
    EXPECT_GT(list.GetSlotCentre(4).y, list.GetSlotCentre(3).y);
    EXPECT_EQ(list.GetSlotCentre(4).x, list.GetSlotCentre(0).x);
}

TEST_F(ListRowTest, NoEntriesARowIsRefused)
{
    perRow = "0";
    EXPECT_THAT([&] { Start(); }, ThrowsWith("'classic_hidden_items_per_row' must not be 0"));
}

/// The panel's cells in a game place whose cell objects are scaled.
struct CellScale
{
    const char* name;
    const char* object;
    float x;
    float y;
    /// Empty when the chapter plays.
    const char* refusal;
    /// A cell of negative width leaves no room for any cell on the panel.
    bool cellsShown = true;
};

class CellScaleTest : public InventoryPanelTest, public testing::WithParamInterface<CellScale>
{
protected:
    void AlterPackage(AlteredPackage& package) override
    {
        FileBytes& bytes = package.files.at("place/game.place");
        Authoring::CPlaceWriter place(bytes);
        place.Object(GetParam().object).Scale(GetParam().x, GetParam().y);
        bytes = place.ToBytes();
    }
};

TEST_P(CellScaleTest, OnlyAnEmptySideThatTheLayoutDividesByIsRefused)
{
    hall.Item("key", Shelf(0), Paint::Red);
    if (*GetParam().refusal)
    {
        EXPECT_THAT([&] { Start(); }, ThrowsWith(GetParam().refusal));
        return;
    }
    Start();
    player.Click("key");
    EXPECT_EQ(Panel().IndexOf(player.Object("key")), 0);

    const InventoryLayout& layout = Panel().GetLayout();
    const CPoint size =
        std::string_view(GetParam().object) == "inventory_cell" ? layout.cellSize : layout.pictureCellSize;
    EXPECT_EQ(size.x < 0, GetParam().x < 0);
    EXPECT_EQ(size.y < 0, GetParam().y < 0);
    EXPECT_EQ(layout.visibleCells > 0, GetParam().cellsShown);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellScaleTest,
    testing::Values(CellScale{"FlippedCell", "inventory_cell", 1, -1, ""},
                    CellScale{"MirroredCell", "inventory_cell", -1, 1, "", false},
                    CellScale{"FlippedPictureCell", "inventory_picture_cell", -1, -1, ""},
                    CellScale{"FlatPictureCell", "inventory_picture_cell", 1, 0, ""},
                    CellScale{"NarrowCell", "inventory_cell", 0, 1, "Object 'inventory_cell' in place file"},
                    CellScale{"FlatCell", "inventory_cell", 1, 0, "Object 'inventory_cell' in place file"},
                    CellScale{"NarrowPictureCell", "inventory_picture_cell", 0, 1,
                              "Object 'inventory_picture_cell' in place file"}),
    [](const auto& info) { return info.param.name; });

} // namespace
