#include "tests/support/chapter/chapter_fixture.h"

#include "engine/controls/base_control.h"
#include "engine/graphics/spr_file_manager.h"
#include "game/chapter/chapter_ending.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/empty_clicks.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/location_list.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/common/game_player_profile.h"
#include "game/common/puzzle_dlg.h"
#include "game/common/quest_hint_dlg.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/quest_game_pause_dlg.h"
#include "game/interface/quest_notice_dialogs.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_file.h"
#include "tools/authoring/place/animation_builder.h"

using namespace Testing;

namespace
{

class LocationChangeTest : public ChapterTest
{
protected:
    LocationChangeTest()
    {
        logic.Click(hall.Object("door", {200, 200, 300, 400})).MoveTo(cellar.Block());
        logic.Click(hall.Object("desk", {700, 200, 800, 300})).MoveTo(drawer.Block());
    }

    bool HasPictures(int location) const
    {
        const auto& files = player.Chapter().GetLocations().GetAt(location)->GetPlace().GetSpriteFiles();
        return files.at(0)->GetImage(0).HasTexture();
    }

    bool ShowsBackButton() const { return player.Chapter().GetHud().GetControl(HudControl::Back).IsVisible(); }

    void WaitUntilHalfFaded()
    {
        const CLocationChange& change = player.Chapter().GetLocationChange();
        ASSERT_TRUE(player.WaitUntil([&] { return change.IsLocationTransitionRunning() && change.GetFade() < 0.6f; }));
    }

    /// The game reads the press in one frame of a second, as long as the first drawing of a room can take.
    void PressInAFrameThatOutlastsAChange(Engine::CPoint point)
    {
        player.PointAt(point);
        game.Events().PressButton();
        game.Tick(1.0);
        game.Events().ReleaseButton();
    }

    /// From the press of the back button to the end of the change, to the nearest frame.
    double SecondsToGoBack()
    {
        const auto& back = player.Chapter().GetHud().GetControl(HudControl::Back);
        player.ClickAt(Engine::CPoint::FromVector2(back.GetScreenRect().ToRectF().Center()));
        const CLocationChange& change = player.Chapter().GetLocationChange();
        int frames = 0;
        for (; change.IsLocationTransitionRunning() && frames < kMostFrames; ++frames)
            player.Wait(player.frame);
        return frames * player.frame;
    }

    float Tuning(const char* name) const { return player.Chapter().GetSettings().GetFloat(name); }

    static constexpr int kMostFrames = 1000;

    TestRoom& cellar = chapter.AddRoom("cellar", Paint::Blue);
    TestRoom& drawer = chapter.AddCloseUp("drawer", hall, {400, 150, 650, 400}, Paint::Green);
};

TEST_F(LocationChangeTest, RoomsCrossFadeAndTakeNoClickMeanwhile)
{
    cellar.Block().Set("ForceCrossFadeTime", 3.0f);
    cellar.Item("bottle", {600, 100, 640, 140});
    Start();

    player.ClickAt(player.Aim("door"));
    player.ClickAt(player.Aim("bottle"));
    WaitUntilHalfFaded();
    EXPECT_TRUE(SameColor(ColorAt({500, 100}), Engine::PackRGBA(59, 59, 164, 255), 5));

    player.Settle();
    EXPECT_TRUE(SameColor(ColorAt({500, 100}), kBlue));
    EXPECT_FALSE(player.Carries("bottle"));
}

// A won close-up praises the player and leads back to its room a moment later. The player presses meanwhile, and the
// game reads the press in a frame that outlasts the whole cross-fade.
TEST_F(LocationChangeTest, APressMadeBeforeTheRoomChangedGoesToThePanelAndTheBarButNotToTheRoomThatFollows)
{
    hall.Item("ring", {100, 450, 150, 500});
    logic.Click(drawer.Object("latch", {420, 170, 470, 220}))
        .Trigger(logic.Message("praise", "CHAPTER"))
        .MoveTo(hall.Block())
        .After(1.5f);
    hall.Item("vase", {450, 250, 600, 380}, Paint::Red);
    Start();
    player.Click("ring");
    ASSERT_TRUE(player.Carries("ring"));

    CPartGame& play = player.Chapter();
    const CChapterStatistics& statistics = play.GetStatistics();
    CPauseMenu& pause = play.GetPauseMenu();
    const auto center = [](const Engine::Controls::CBaseControl& control) {
        return Engine::CPoint::FromVector2(control.GetScreenRect().ToRectF().Center());
    };
    struct Case
    {
        const char* press;
        Engine::CPoint point;
        std::function<bool()> taken;
        bool expected;
        /// Puts things back as they were for the next case.
        std::function<void()> undo = [] {};
    };
    int misses = 0;
    const Engine::CPoint wall = player.OnScreen({900, 450});
    const Case cases[] = {
        {"on the vase", player.OnScreen({525, 315}), [&] { return player.Carries("vase"); }, false},
        {"on the desk, which opens a close-up", player.Aim("desk"), [&] { return player.Location() == "drawer"; },
         false,
         [&] {
             if (player.Location() == "drawer")
                 player.ClickAt(player.OnScreen({380, 170}));
         }},
        {"on the bare wall", wall, [&] { return statistics.emptyClicksInLocations != misses; }, false},
        {"on the ring in the panel", player.AimAtCell(player.Object("ring")), [&] { return player.Holds("ring"); },
         true, [&] { game.Click(wall, Platform::MouseButton::Right); }},
        {"on the map button", play.GetHud().GetControlCenter(HudControl::Map),
         [&] { return play.GetMapScreen().IsOpen(); }, true, [&] { player.TravelTo("hall"); }},
        {"on the menu button", center(play.GetHud().GetControl(MenuButtonControl::Menu)),
         [&] { return pause.IsVisible(); }, true,
         [&] { player.Press(pause.GetDialog().GetChildByID(CQuestGamePauseDlg::kResume)); }},
    };

    for (const bool overTheFade : {false, true})
    {
        for (const Case& press : cases)
        {
            SCOPED_TRACE(testing::Message() << press.press << (overTheFade ? " over the fade" : " in the praise"));
            player.Click("desk");
            ASSERT_EQ(player.Location(), "drawer");
            player.ClickAt(player.Aim("latch"));
            if (overTheFade)
                WaitUntilHalfFaded();
            else
                player.Wait(1.4);
            misses = statistics.emptyClicksInLocations;
            PressInAFrameThatOutlastsAChange(press.point);
            player.Settle();
            EXPECT_EQ(press.taken(), press.expected);
            press.undo();
            player.Settle();
            EXPECT_EQ(player.Location(), "hall");
        }
    }
    player.ClickAt(player.OnScreen({525, 315}));
    EXPECT_TRUE(player.Carries("vase")) << "a press made over the room";
}

// The same in a frame that outlasts the fade into a room or a close-up: a press where the room that came leads back
// does not lead back there.
TEST_F(LocationChangeTest, APressMadeOverTheFadeDoesNotLeadBackOutOfTheRoomThatCame)
{
    Start();
    const int panelTop = 768 - player.Chapter().GetInventoryPanel().GetPanelRect().Height();
    const struct
    {
        const char* way;
        Engine::CPoint press;
        const char* room;
    } cases[] = {
        {"door", {250, panelTop - 2}, "cellar"},
        {"desk", player.OnScreen({380, 170}), "drawer"},
    };
    for (const auto& press : cases)
    {
        SCOPED_TRACE(press.room);
        player.ClickAt(player.Aim(press.way));
        WaitUntilHalfFaded();
        PressInAFrameThatOutlastsAChange(press.press);
        player.Settle();
        EXPECT_EQ(player.Location(), press.room);

        player.ClickAt(press.press);
        player.Settle();
        EXPECT_EQ(player.Location(), "hall") << "a press made over the room";
    }
}

// The same in a frame that outlasts the fade into a hidden-object scene: the press finds nothing on the list there, and
// it is no miss that brings the cursor's freeze nearer.
TEST_F(LocationChangeTest, APressMadeOverTheFadeIntoASearchFindsNothingThereAndIsNoMiss)
{
    TestRoom& scene = chapter.AddScene("attic", Paint::Blue);
    scene.logic.ListToFind({scene.Object("comb", {200, 200, 240, 240}), scene.Object("ring", {400, 200, 440, 240})});
    logic.Start().Trigger(logic.Search("search", chapter.LogicFileOf(scene)));
    logic.Click(hall.Object("ladder", {500, 200, 600, 300})).MoveTo(scene.Block());
    Start();
    player.Chapter().GetProfile().classicHintShown = true;
    const CEmptyClicks& penalty = player.Chapter().GetEmptyClicks();
    const Engine::CPoint floor = player.OnScreen({700, 450});
    int misses = 0;

    for (const Engine::CPoint point : {player.OnScreen({220, 220}), floor})
    {
        player.ClickAt(player.Aim("ladder"));
        WaitUntilHalfFaded();
        PressInAFrameThatOutlastsAChange(point);
        game.Tick(player.frame);
        ASSERT_EQ(player.Location(), "attic");
        EXPECT_TRUE(player.Sees("comb"));
        const CHiddenObjectList& list = player.Chapter().GetCurrentLocation()->GetHiddenObjectList();
        EXPECT_EQ(list.emptyClicks, misses);

        // As many misses as the player may make before the cursor freezes.
        for (int miss = 0; miss < player.Chapter().GetSettings().GetInt("max_empty_clicks"); ++miss, ++misses)
            player.ClickAt(floor);
        EXPECT_EQ(list.emptyClicks, misses);
        EXPECT_FALSE(penalty.IsFrozen());
        player.Wait(5);
        player.Press(HudControl::Back);
        ASSERT_EQ(player.Location(), "hall");
    }
}

TEST_F(LocationChangeTest, TheBackButtonAndTheStripAboveThePanelLeadBack)
{
    Start();
    player.Click("door");
    EXPECT_FALSE(player.Sees("cellar_back"));
    player.Press(HudControl::Back);
    EXPECT_EQ(player.Location(), "hall");

    player.Click("door");
    const int panelTop = 768 - player.Chapter().GetInventoryPanel().GetPanelRect().Height();
    player.ClickAt({250, panelTop - 200});
    EXPECT_EQ(player.Location(), "cellar");
    player.ClickAt({250, panelTop - 2});
    EXPECT_EQ(player.Location(), "hall");
}

TEST_F(LocationChangeTest, ACloseUpLiesOverItsRoomAndAClickBesideItLeaves)
{
    drawer.Block().Set("ForceCrossFadeTime", 3.0f);
    const uint32_t wall = Engine::PackRGBA(100, 100, 100, 255);
    Start();
    ASSERT_TRUE(ShowsBackButton());

    player.ClickAt(player.Aim("desk"));
    WaitUntilHalfFaded();
    EXPECT_TRUE(SameColor(ColorAt({500, 100}), wall, 1));
    EXPECT_TRUE(SameColor(ColorAt({500, 250}), Engine::PackRGBA(59, 164, 59, 255), 5));
    player.Settle();
    EXPECT_FALSE(ShowsBackButton());

    player.ClickAt(player.OnScreen({420, 170}));
    EXPECT_EQ(player.Location(), "drawer");
    player.ClickAt(player.OnScreen({380, 170}));
    player.Settle();
    EXPECT_EQ(player.Location(), "hall");
    EXPECT_TRUE(ShowsBackButton());
}

struct CarriedIntoACloseUpTest : LocationChangeTest, testing::WithParamInterface<Engine::CPoint>
{
    CarriedIntoACloseUpTest() { windowSize = GetParam(); }

    void StartWithTheRingInHandInTheDrawer()
    {
        Start();
        player.Click("ring");
        player.Click("desk");
        ASSERT_EQ(player.Location(), "drawer");
        player.Hold("ring");
    }

    /// Whether the pixel shows the ring once the pointer has rested there a moment.
    bool ShowsTheRing(Engine::CPoint pointer, Engine::CPoint pixel)
    {
        player.PointAt(pointer);
        player.Wait(0.2);
        return game.Screenshot().At(pixel.x, pixel.y) == kRed;
    }
    bool ShowsTheRing(Engine::CPoint pointer) { return ShowsTheRing(pointer, pointer); }

    /// Starts with the ring held over a lamp of the hall whose use keeps it in hand into the drawer, which zooms in
    /// as every close-up of the game does; returns where the lamp is aimed at.
    Engine::CPoint StartWithTheRingHeldOverALampThatOpensTheDrawer(const Engine::CRect& lamp)
    {
        drawer.Block().Set("ZoomInOnCrossFade", true);
        logic.Use(ring, hall.Object("lamp", lamp)).MoveTo(drawer.Block()).With("DontClearInventorySelection", true);
        Start();
        player.Click("ring");
        player.Hold("ring");
        return player.Aim("lamp");
    }

    // On the screen, the ring's picture at the pointer is 40 across, whatever the room's scale.
    const Authoring::CLogicNode ring = hall.Item("ring", {100, 450, 150, 500}, Paint::Red);
};

// In the room a thing taken from the panel follows the pointer everywhere. In a close-up it is at the pointer in the
// window, where a click uses it, though cut at the edge; with the pointer beside the window it lies whole within it,
// at the nearest place where none of it is cut, never out of sight, and it is whole again over the panel, where it
// goes back. A click beside the window still leads to the room and puts the thing back.
TEST_P(CarriedIntoACloseUpTest, KeepsWithinTheWindowAndShowsWholeOverThePanel)
{
    Start();
    player.Click("ring");
    const Engine::CPoint cell = player.AimAtCell(player.Object("ring"));
    const Engine::CPoint edge = player.OnScreen({400, 275});
    const Engine::CPoint corner = player.OnScreen({400, 150});
    const Engine::CPoint room = player.OnScreen({300, 275});
    const Engine::CPoint window = player.OnScreen({525, 275});
    const Engine::CPoint emptyCell = cell + Engine::CPoint(200, 0);
    const struct
    {
        const char* where;
        Engine::CPoint pointer;
        Engine::CPoint pixel;
        bool red;
    } cases[] = {
        {"in the window", window, window, true},
        {"over the room beside it, at the pointer", room, room, false},
        {"over the room beside it, at the window's edge", room, edge + Engine::CPoint(8, 0), true},
        {"over the room beside it, whole within the window", room, edge + Engine::CPoint(34, 0), true},
        {"over the room beside it, past the window's edge", room, edge - Engine::CPoint(12, 0), false},
        {"astride its edge, inside", edge - Engine::CPoint(5, 0), edge + Engine::CPoint(8, 0), true},
        {"near its edge, inside, at the pointer", edge + Engine::CPoint(5, 0), edge + Engine::CPoint(34, 0), false},
        {"over the room above and beside it, in the window's corner", player.OnScreen({300, 100}),
         corner + Engine::CPoint(8, 8), true},
        {"over an empty cell of the panel", emptyCell, emptyCell, true},
    };

    player.Hold("ring");
    EXPECT_TRUE(ShowsTheRing(room)) << "in the room";
    game.Click(cell, Platform::MouseButton::Right);
    player.Click("desk");
    ASSERT_EQ(player.Location(), "drawer");
    player.Hold("ring");
    for (const auto& place : cases)
        EXPECT_EQ(ShowsTheRing(place.pointer, place.pixel), place.red) << place.where;
    SaveScreenshot("close-up-with-a-thing-in-hand");

    player.ClickAt(room);
    player.Settle();
    EXPECT_EQ(player.Location(), "hall");
    EXPECT_TRUE(player.Carries("ring"));
    EXPECT_FALSE(player.Holds("ring"));
}

// A thing that stays in hand as its use opens a close-up goes over with the change, which zooms in as every close-up
// of the game does: at the pointer, where it was used in the room, it fades out with the room, and at the window's
// edge it fades in with the window. It lies at full strength in neither while both show, and once the close-up
// stands it is whole at the window's edge, though the pointer lies beside the window.
TEST_P(CarriedIntoACloseUpTest, UsedWhereItOpensACloseUpItGoesOverWithTheChange)
{
    const Engine::CPoint lamp = StartWithTheRingHeldOverALampThatOpensTheDrawer({700, 420, 780, 500});
    const Engine::CPoint corner = player.OnScreen({650, 400}) - Engine::CPoint(8, 8);
    const CLocationChange& change = player.Chapter().GetLocationChange();
    const auto pureRedLiesAtTheLamp = [&] {
        const Engine::CRect red = FindOnScreen(kRed);
        return red.IsEmpty() || PointInRect(red, lamp);
    };

    player.ClickAt(lamp);
    ASSERT_TRUE(change.IsLocationTransitionRunning());
    ASSERT_GT(change.GetFade(), 0.8f);
    EXPECT_TRUE(SameColor(game.Screenshot().At(lamp.x, lamp.y), kRed, 64)) << "as the close-up opens, at the pointer";
    EXPECT_TRUE(pureRedLiesAtTheLamp()) << "as the close-up opens, nowhere else";
    SaveScreenshot("close-up-opening-with-a-thing-in-hand");
    WaitUntilHalfFaded();
    EXPECT_TRUE(FindOnScreen(kRed).IsEmpty()) << "while both show";
    player.Settle();
    ASSERT_EQ(player.Location(), "drawer");
    ASSERT_TRUE(player.Holds("ring"));
    EXPECT_EQ(game.Screenshot().At(corner.x, corner.y), kRed) << "in the close-up";
    EXPECT_NE(game.Screenshot().At(lamp.x, lamp.y), kRed) << "at the pointer beside the window";
}

// Used where the window grows from, the thing lies at the pointer in the window and in the room at once: it stays
// whole there all through the change, not fainter than either.
TEST_P(CarriedIntoACloseUpTest, UsedInTheMiddleOfTheWindowItStaysWholeThroughTheChange)
{
    const Engine::CPoint lamp = StartWithTheRingHeldOverALampThatOpensTheDrawer({500, 250, 550, 300});
    player.ClickAt(lamp);
    WaitUntilHalfFaded();
    EXPECT_EQ(game.Screenshot().At(lamp.x, lamp.y), kRed);
}

// A close-up's frame covers the cut: the thing in hand slips under the moulding round the window and under what else
// the frame holds, such as its button, and nothing of it lies over them or past them, though the frame's rectangle,
// which takes the clicks, reaches further.
TEST_P(CarriedIntoACloseUpTest, GoesUnderTheFrameRoundTheWindow)
{
    drawer.Area("window", {420, 170, 630, 380});
    const std::pair<const char*, Engine::CRect> moulding[] = {{"top", {414, 164, 636, 170}},
                                                              {"bottom", {414, 380, 636, 386}},
                                                              {"left", {414, 170, 420, 380}},
                                                              {"right", {630, 170, 636, 380}}};
    for (const auto& [side, strip] : moulding)
        drawer.FramePicture(std::string("moulding_") + side, strip);
    drawer.FramePicture("button", {600, 160, 640, 200}, Paint::Blue);
    StartWithTheRingInHandInTheDrawer();

    // The ring's picture reaches 12 of the room's pixels past its centre at either size. The frame's rectangle, green,
    // lies 14 pixels round the window.
    const struct
    {
        const char* where;
        Engine::CPoint pointer;
        Engine::CPoint pixel;
        uint32_t color;
    } cases[] = {
        {"just inside the window's left edge", {421, 275}, {423, 275}, kRed},
        {"on the moulding beside it", {421, 275}, {417, 275}, kWhite},
        {"past the moulding beside it", {421, 275}, {411, 275}, kGreen},
        {"on the moulding below the window", {525, 379}, {525, 383}, kWhite},
        {"past the moulding below it", {525, 379}, {525, 389}, kGreen},
        {"under the button in the window's corner", {615, 185}, {615, 185}, kBlue},
        {"just inside the window's left edge, with the pointer past the frame", {380, 275}, {423, 275}, kRed},
        {"on the moulding, with the pointer past the frame", {380, 275}, {417, 275}, kWhite},
        {"past the moulding, with the pointer past the frame", {380, 275}, {411, 275}, kGreen},
    };
    for (const auto& place : cases)
    {
        player.PointAt(player.OnScreen(place.pointer));
        player.Wait(0.2);
        EXPECT_EQ(ColorAt(place.pixel), place.color) << place.where;
    }
}

// Over the interface the thing in hand shows whole at the pointer, as it does in a room: over the bar along the top of
// the panel, the buttons and the coin counter that stand out of it, and the message line while a remark stands there.
// Over the room between the window and the panel it stays at the window's edge.
TEST_P(CarriedIntoACloseUpTest, ShowsWholeOverAllOfTheInterface)
{
    StartWithTheRingInHandInTheDrawer();
    const CChapterHud& hud = player.Chapter().GetHud();
    const InventoryLayout& layout = player.Chapter().GetInventoryPanel().GetLayout();
    const auto onPanel = [&](float x, float y) {
        return Engine::CPoint::FromVector2(player.Chapter().GetView().GetInterface().ToScreen({x, y}));
    };
    const auto nearTopOf = [](const Engine::Controls::CBaseControl& control) {
        const Engine::CRect rect = control.GetScreenRect();
        return Engine::CPoint((rect.left + rect.right) / 2, rect.top + 4);
    };
    const float besideTheCounter = static_cast<float>(layout.cellArea.left) + 1.5f * layout.cellSize.x;

    EXPECT_TRUE(ShowsTheRing(onPanel(besideTheCounter, -2))) << "over the bar along the top of the panel";
    EXPECT_TRUE(ShowsTheRing(nearTopOf(hud.GetControl(HudControl::Coins)))) << "over the coin counter";
    EXPECT_TRUE(ShowsTheRing(nearTopOf(hud.GetControl(HudControl::Hint)))) << "over the Hint button";
    EXPECT_TRUE(ShowsTheRing(nearTopOf(hud.GetControl(MenuButtonControl::Menu)))) << "over the Menu button";
    EXPECT_FALSE(ShowsTheRing(onPanel(besideTheCounter, -40))) << "at the pointer over the room above the panel";

    player.Chapter().GetMessageLine().ShowMessage("The drawer sticks.");
    player.Wait(1);
    const Engine::CRect line = hud.GetControl(HudControl::MessageFrame).GetScreenRect();
    EXPECT_TRUE(ShowsTheRing({line.left + 40, (line.top + line.bottom) / 2})) << "over the message line";
}

// A thing put back with the right button while the pointer lies beside the window goes back from where it is drawn,
// whole at the window's edge: it does not come up at the pointer, over the room.
TEST_P(CarriedIntoACloseUpTest, PutBackBesideTheWindowItFliesFromTheWindowsEdge)
{
    StartWithTheRingInHandInTheDrawer();
    const Engine::CPoint window = player.OnScreen({450, 275});
    const Engine::CPoint room = player.OnScreen({300, 275});
    const Engine::CPoint edge = player.OnScreen({400, 275});

    ASSERT_TRUE(ShowsTheRing(window));
    ASSERT_FALSE(ShowsTheRing(room));
    const Engine::CRect drawn = FindOnScreen(kRed);
    EXPECT_GE(drawn.left, edge.x) << "within the window";
    EXPECT_GE(drawn.Width(), 36) << "whole";
    game.Click(room, Platform::MouseButton::Right);
    ASSERT_TRUE(player.Object("ring").GetFlight().IsTravelling());
    const Engine::CRect flying = FindOnScreen(kRed);
    ASSERT_FALSE(flying.IsEmpty());
    const auto middle = [](const Engine::CRect& rect) {
        return Engine::CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    };
    const Engine::CPoint start = middle(flying);
    const Engine::CPoint seen = middle(drawn);
    EXPECT_LE(std::abs(start.x - seen.x) + std::abs(start.y - seen.y), 6) << "it starts where it was drawn";
    EXPECT_NE(game.Screenshot().At(room.x, room.y), kRed) << "at the pointer";
    player.Settle();
    EXPECT_TRUE(player.Carries("ring"));
    EXPECT_FALSE(player.Holds("ring"));
}

INSTANTIATE_TEST_SUITE_P(Displays, CarriedIntoACloseUpTest,
                         testing::Values(Engine::CPoint{1024, 768}, Engine::CPoint{1680, 1050}));

TEST_F(LocationChangeTest, ACloseUpThatZoomsInComesToRestOnItsObjectAndLeavesTheRoomInPlace)
{
    drawer.Block().Set("ZoomInOnCrossFade", true).Set("ZoomToObject", hall.Reference("desk"));
    hall.Picture("vase", {100, 100, 150, 150}, Paint::Red);
    Start();
    const Engine::CRect vase = FindOnScreen(kRed);
    const Engine::CPoint desk = player.OnScreen({750, 250});

    player.Click("desk");
    EXPECT_EQ(FindOnScreen(kRed), vase);
    const Engine::CVector2 window = FindOnScreen(kGreen).ToRectF().Center();
    EXPECT_LT(Engine::CVector2::Distance(window, desk.ToVector2()), 2);
}

TEST_F(LocationChangeTest, WhatALocationSetsOffHappensOnTheFirstVisitAndFromTheMapToo)
{
    const auto lid = cellar.Picture("lid", {600, 100, 650, 150}, Paint::Red);
    Authoring::SubScene(cellar.place, "slide", 1).Animate(lid, "Position.X", Authoring::Linear({{0, 625}, {1, 825}}));
    cellar.Block()
        .Trigger(logic.Every("second_visit", 2).Show(cellar.Object("rat", {100, 100, 140, 140}).Hidden()))
        .With("Scene", Engine::PlaceSceneIntervalRef{cellar.Path(), "slide", ""});
    Start();

    player.Click("door");
    player.Wait(1.5);
    EXPECT_TRUE(SameColor(ColorAt({825, 125}), kRed));
    EXPECT_FALSE(player.Sees("rat"));

    player.TravelTo("hall");
    player.TravelTo("cellar");
    EXPECT_TRUE(player.Sees("rat"));
}

TEST_F(LocationChangeTest, InLittleMemoryOnlyTheRoomOnScreenAndItsCloseUpsHavePictures)
{
    Start("low_mem='1'");
    EXPECT_THAT((std::array{HasPictures(1), HasPictures(2), HasPictures(3)}), testing::ElementsAre(true, false, true));

    player.ClickAt(player.Aim("door"));
    WaitUntilHalfFaded();
    EXPECT_LT(Engine::BlueOf(ColorAt({500, 100})), 70);
    player.Settle();
    EXPECT_THAT((std::array{HasPictures(1), HasPictures(2), HasPictures(3)}), testing::ElementsAre(false, true, false));
    EXPECT_TRUE(SameColor(ColorAt({500, 100}), kBlue));

    player.TravelTo("hall");
    EXPECT_THAT((std::array{HasPictures(1), HasPictures(2), HasPictures(3)}), testing::ElementsAre(true, false, true));
}

TEST_F(LocationChangeTest, AMoveMayZoomIntoAnObjectBeforeItFades)
{
    logic.Click(hall.Object("hatch", {450, 280, 550, 380}, Paint::Red))
        .MoveTo(cellar.Block())
        .With("ZoomOnMoveToLocation", true)
        .With("ZoomToObject", hall.Reference("hatch"));
    Start();
    const Engine::CRectF hatch = FindOnScreen(kRed).ToRectF();

    player.ClickAt(player.Aim("hatch"));
    WaitUntilHalfFaded();
    const ViewTransform view = player.Chapter().GetLocationChange().GetPreviousView().transform;
    EXPECT_LT(Engine::CVector2::Distance(view.ToScreen({500, 330}), hatch.Center()), 2);
    EXPECT_GT(view.ToScreen({550, 330}).x, hatch.right + 2);
}

TEST_F(LocationChangeTest, AMapWhoseSaveFailsSaysWhyBackInTheRoom)
{
    logic.Click(hall.Object("switch", {500, 450, 550, 500})).Deactivate(hall.Block());
    Start();
    const std::filesystem::path file = game.App().GetConfigPath().c_str();
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "inside");

    player.Click("switch");
    const CChapterNotices& notices = player.Chapter().GetNotices();
    ASSERT_TRUE(player.WaitUntil([&] { return notices.GetLocationCompleteDialog(); }));
    player.Settle();
    player.Press(notices.GetLocationCompleteDialog()->GetChildByID(1001));
    ASSERT_TRUE(player.Chapter().GetMapScreen().IsOpen());
    EXPECT_EQ(notices.GetMessageBalloon(), nullptr) << "a balloon that the map would hide";

    player.TravelTo("cellar");
    ASSERT_TRUE(player.WaitUntil([&] { return notices.GetMessageBalloon(); }, 2));
    EXPECT_THAT(notices.GetMessageBalloon()->GetChildByID(CQuestHintDlg::kTextID).GetText().c_str(),
                testing::HasSubstr("Your progress could not be saved: a folder stands in the place of the file"));
    player.ReadOn();
    EXPECT_EQ(notices.GetMessageBalloon(), nullptr);
}

TEST_F(LocationChangeTest, TheBarTakesNoPressUnderTheMapThatFollowsACompletedLocation)
{
    logic.Click(hall.Object("switch", {500, 450, 550, 500})).Deactivate(hall.Block());
    Start();
    player.Click("switch");
    const CChapterNotices& notices = player.Chapter().GetNotices();
    ASSERT_TRUE(player.WaitUntil([&] { return notices.GetLocationCompleteDialog(); }));
    player.Settle();
    player.Press(notices.GetLocationCompleteDialog()->GetChildByID(1001));
    ASSERT_TRUE(player.Chapter().GetMapScreen().IsOpen());

    EXPECT_TRUE(player.Chapter().GetHud().GetBar().IsDisabled());
    player.TravelTo("cellar");
    EXPECT_FALSE(player.Chapter().GetHud().GetBar().IsDisabled());
}

TEST_F(LocationChangeTest, AMessageCutShortByTheMapFadesOnlyOnceThePlayerGoesOn)
{
    Start();
    const auto& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
    player.Chapter().GetMessageLine().ShowMessage("The ink is still wet");
    player.Wait(1);
    ASSERT_EQ(line.GetColor().a, 1);

    player.Press(HudControl::Map);
    player.Wait(2);
    EXPECT_EQ(line.GetColor().a, 1) << "the time of the chapter stands still while the map waits for a choice";
    player.TravelTo("cellar");
    player.Wait(1.1);
    EXPECT_FALSE(line.IsVisible());
}

TEST_F(LocationChangeTest, ARemarkSaidAsTheGameSavesStaysToBeRead)
{
    Start();
    const auto& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
    player.Chapter().GetMessageLine().ShowMessage("The ink is dry.");
    player.Wait(0.5);
    // A won puzzle is saved as its praise is said.
    player.Chapter().SettleForSave(false);
    player.Wait(2);
    EXPECT_EQ(line.GetColor().a, 1);
}

TEST_F(LocationChangeTest, LeavingASearchFadesInItsOwnTimeWhateverTheRoomItLeadsTo)
{
    TestRoom& scene = chapter.AddScene("attic", Paint::Blue);
    scene.logic.ListToFind({scene.Object("comb", {200, 200, 240, 240}), scene.Object("ring", {400, 200, 440, 240})});
    logic.Start().Trigger(logic.Search("search", chapter.LogicFileOf(scene)));
    logic.Click(hall.Object("ladder", {500, 200, 600, 300})).MoveTo(scene.Block());
    constexpr float kHallFade = 3.0f;
    hall.Block().Set("ForceCrossFadeTime", kHallFade);
    Start();
    const double frame = player.frame;

    player.Click("door");
    EXPECT_NEAR(SecondsToGoBack(), kHallFade, 1.5 * frame);
    ASSERT_EQ(player.Location(), "hall");

    player.Click("ladder");
    player.ReadOn();
    player.Click("comb");
    EXPECT_NEAR(SecondsToGoBack(), Tuning("classic_ho_inventory_fade_time"), 1.5 * frame);
    EXPECT_EQ(player.Location(), "hall");
}

TEST_F(LocationChangeTest, OneConnectionMayOpenCompleteAndEnterARoomInThatOrder)
{
    using LogicSDK::ConnectorFlag;
    logic.Click(hall.Object("rope", {500, 450, 550, 500}))
        .Trigger(cellar.Block(), {ConnectorFlag::Activate, ConnectorFlag::Deactivate, ConnectorFlag::MoveToLocation});
    cellar.Block().Inactive();
    Start();
    const CLocation& room = *player.Chapter().GetLocations().GetAt(2);
    ASSERT_FALSE(room.active);

    player.ClickAt(player.Aim("rope"));
    player.Wait(0.2);
    EXPECT_TRUE(room.activated);
    EXPECT_FALSE(room.active) << "completing comes after opening";
    EXPECT_TRUE(room.complete);
    EXPECT_EQ(player.Location(), "cellar");
}

// What the story has set going waits under the pause menu, and goes on where it stood once the menu has gone.
TEST_F(LocationChangeTest, TheStoryWaitsWhileThePauseMenuIsUp)
{
    const auto lamp = hall.Object("lamp", {500, 250, 550, 300}).Hidden();
    logic.Click(hall.Object("bell", {400, 450, 450, 500})).Show(lamp).After(1);
    logic.Click(hall.Object("rope", {500, 450, 550, 500})).MoveTo(cellar.Block()).After(1);
    Start();
    CPauseMenu& pause = player.Chapter().GetPauseMenu();
    const struct
    {
        const char* click;
        std::function<bool()> happened;
    } cases[] = {
        {"bell", [&] { return player.Sees("lamp"); }},
        {"rope", [&] { return player.Location() == "cellar"; }},
    };
    for (const auto& story : cases)
    {
        SCOPED_TRACE(story.click);
        player.ClickAt(player.Aim(story.click));
        player.Wait(0.5);
        player.Press(player.Chapter().GetHud().GetControl(MenuButtonControl::Menu));
        ASSERT_TRUE(pause.IsVisible());
        player.Wait(3);
        EXPECT_FALSE(story.happened());
        player.Press(pause.GetDialog().GetChildByID(CQuestGamePauseDlg::kResume));
        ASSERT_TRUE(player.WaitUntil([&] { return !pause.IsVisible(); }, 2));
        player.Wait(0.2);
        EXPECT_FALSE(story.happened()) << "half of the wait is still to come";
        player.Wait(0.5);
        EXPECT_TRUE(story.happened());
    }
}

// Once the player has chosen to go back to the gallery, the room fades out as it stood: what the story set going waits,
// rather than happening, or half happening, unseen under the fade.
TEST_F(LocationChangeTest, TheStoryWaitsWhileTheRoomFadesOutToTheGallery)
{
    const auto lamp = hall.Object("lamp", {500, 250, 550, 300}).Hidden();
    logic.Click(hall.Object("bell", {400, 450, 450, 500})).Show(lamp).After(0.5);
    Start();
    CPauseMenu& pause = player.Chapter().GetPauseMenu();
    player.ClickAt(player.Aim("bell"));
    player.Press(player.Chapter().GetHud().GetControl(MenuButtonControl::Menu));
    ASSERT_TRUE(pause.IsVisible());
    player.Press(pause.GetDialog().GetChildByID(CQuestGamePauseDlg::kLeave));
    player.Wait(1.5);
    ASSERT_TRUE(pause.GetExitConfirmation());
    player.Press(pause.GetExitConfirmation()->GetChildByID(CQuestExitConfirmDlg::kYes));

    const CChapterEnding& ending = player.Chapter().GetEnding();
    ASSERT_TRUE(player.WaitUntil([&] { return ending.IsLeaving(); }, 2));
    player.Wait(0.7);
    ASSERT_TRUE(ending.IsLeaving());
    EXPECT_FALSE(player.Sees("lamp"));
    EXPECT_TRUE(player.WaitUntil([&] { return !game.Shows<CPartGame>(); }, 1));
}

// A press in the frame after the change's last frame, which showed the new room alone though the change still ran, is
// the new room's: a click just after a change is not lost.
TEST_F(LocationChangeTest, APressJustAfterTheLastFrameOfAChangeIsTheNewRooms)
{
    cellar.Item("bottle", {600, 100, 640, 140});
    Start();
    const CLocationChange& change = player.Chapter().GetLocationChange();
    player.ClickAt(player.Aim("door"));
    int frames = 0;
    while (change.IsLocationTransitionRunning())
    {
        game.Tick(player.frame);
        ++frames;
    }
    player.Settle();
    player.Press(HudControl::Back);
    player.Settle();
    ASSERT_EQ(player.Location(), "hall");

    player.ClickAt(player.Aim("door"));
    player.PointAt(player.OnScreen({620, 120}));
    for (int frame = 0; frame < frames - 2; ++frame)
        game.Tick(player.frame);
    ASSERT_TRUE(change.IsLocationTransitionRunning());
    ASSERT_LT(change.GetFade(), 0.1f);
    game.Events().PressButton();
    game.Tick(player.frame);
    game.Events().ReleaseButton();
    player.Settle();
    EXPECT_TRUE(player.Carries("bottle"));
}

} // namespace
