#include "game/interface/chapter_map.h"

#include "engine/controls/base_control.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/objects/quest_object.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/matchers.h"

#include <optional>
#include <ostream>

using namespace Testing;

namespace
{

class ChapterMapTest : public ChapterTest
{
protected:
    /// Until it has faded in.
    void OpenMap(double seconds = 1)
    {
        Start();
        player.Press(HudControl::Map);
        player.Wait(seconds);
    }

    const std::vector<CChapterMapLocation>& MapLocations() const
    {
        return player.Chapter().GetMapScreen().GetMap().GetLocations();
    }
};

/// What two new places and one that is not new say of their order, and whether the new ones then appear last first.
struct AppearOrder
{
    std::optional<bool> yard;
    std::optional<bool> attic;
    std::optional<bool> cellar;
    bool lastFirst;
};

class AppearOrderTest : public ChapterMapTest, public testing::WithParamInterface<AppearOrder>
{
};

TEST_P(AppearOrderTest, TheLastNewPlaceThatSaysDecides)
{
    TestRoom& yard = chapter.AddRoom("yard", Paint::Green);
    TestRoom& attic = chapter.AddRoom("attic", Paint::Blue);
    TestRoom& cellar = chapter.AddRoom("cellar", Paint::Red);
    if (GetParam().yard)
        yard.Block().Set("SwapLocationAppearOrder", *GetParam().yard);
    if (GetParam().attic)
        attic.Block().Set("SwapLocationAppearOrder", *GetParam().attic);
    if (GetParam().cellar)
        cellar.Block().Set("SwapLocationAppearOrder", *GetParam().cellar);
    logic.Start().Activate(yard.Block()).Activate(attic.Block());
    OpenMap(0.2);

    // The first reveal starts at once, the next one a moment later.
    ASSERT_EQ(MapLocations().size(), 3u);
    const CChapterMapLocation& first = MapLocations()[GetParam().lastFirst ? 2 : 1];
    const CChapterMapLocation& second = MapLocations()[GetParam().lastFirst ? 1 : 2];
    EXPECT_GT(first.GetRevealProgress().value_or(-1), second.GetRevealProgress().value_or(1));
}

INSTANTIATE_TEST_SUITE_P(Places, AppearOrderTest,
                         testing::Values(AppearOrder{true, false, std::nullopt, false},
                                         AppearOrder{false, true, std::nullopt, true},
                                         AppearOrder{true, std::nullopt, false, true},
                                         AppearOrder{std::nullopt, std::nullopt, true, false}));

// A chapter's first map brings in every place at once: each has its name a moment after the map has come up, not one
// after another for as long as the player looks.
TEST_F(ChapterMapTest, NamesEveryNewPlaceSoonAfterItOpens)
{
    std::vector<TestRoom*> rooms;
    for (const char* name : {"yard", "attic"})
        rooms.push_back(&chapter.AddRoom(name, Paint::Green));
    const Authoring::CLogicNode start = logic.Start();
    for (const TestRoom* room : rooms)
        start.Activate(room->Block());
    OpenMap(1.5);

    ASSERT_EQ(MapLocations().size(), rooms.size() + 1);
    for (const CChapterMapLocation& location : MapLocations())
        EXPECT_GE(location.GetRevealProgress().value_or(1), 0.5f) << "a place still without its whole name";
}

// The painted town on the map changes with the story: a picture of its layer "story" shows while the thing of its name
// shows in its room, as the tower clock that has been set.
TEST_F(ChapterMapTest, AStoryPictureShowsWhileTheThingOfItsNameShows)
{
    const Engine::CRect lamp{462, 560, 562, 640};
    logic.Click(hall.Object("switch", {100, 400, 140, 440})).Show(hall.Object("lamp", {800, 100, 840, 140}).Hidden());
    chapter.AddMapStoryPicture("lamp", lamp, Paint::Red);
    const auto mapShows = [&] {
        const Engine::CPoint middle = player.OnScreen(Engine::CPoint::FromVector2(lamp.ToRectF().Center()));
        return game.Screenshot().At(middle.x, middle.y);
    };
    OpenMap();
    EXPECT_EQ(mapShows(), Engine::PackRGBA(255, 255, 255, 255)) << "the lamp is hidden";
    player.ClickAt(player.OnMap("hall"));
    ASSERT_TRUE(player.WaitUntil([&] { return !player.Chapter().GetMapScreen().IsOpen(); }, 5));

    player.Click("switch");
    ASSERT_TRUE(player.Sees("lamp"));
    player.Press(HudControl::Map);
    player.Wait(1);
    EXPECT_EQ(mapShows(), Engine::PackRGBA(255, 0, 0, 255));
}

/// The map's tuning without one of its keys.
class MapTuningTest : public ChapterMapTest, public testing::WithParamInterface<const char*>
{
protected:
    void AlterPackage(AlteredPackage& package) override
    {
        FileBytes& bytes = package.files.at("xml/game.xml");
        std::string text(bytes.begin(), bytes.end());
        const std::string key = std::string(" ") + GetParam() + "=";
        const size_t found = text.find(key);
        ASSERT_NE(found, std::string::npos) << key;
        text.insert(found + key.size() - 1, "_gone");
        bytes.assign(text.begin(), text.end());
    }
};

TEST_P(MapTuningTest, RequiresEachOfItsKeys)
{
    chapter.AddRoom("yard", Paint::Green);
    EXPECT_THAT([&] { OpenMap(); }, ThrowsWith(std::string("Can't find setting named '") + GetParam() + "'"));
}

INSTANTIATE_TEST_SUITE_P(Keys, MapTuningTest,
                         testing::Values("map_location_min_scale", "map_location_fade_time",
                                         "map_location_highlight_fade_time", "map_location_click_fade_time"));

/// The map over the hall, with the key in the inventory, and the cellar to go to.
class MapJumpTest : public ChapterMapTest
{
protected:
    MapJumpTest()
    {
        hall.Item("key", {100, 400, 140, 440});
        cellar.Item("bottle", {700, 100, 740, 140});
        // Under the cellar's place on the map.
        cellar.Item("candle", {430, 260, 510, 340});
    }

    void OpenMapWithTheKey()
    {
        Start();
        player.Click("key");
        player.Press(HudControl::Map);
        player.Wait(1);
        ASSERT_TRUE(player.Object("candle").GetBounds().Contains(
            player.Chapter().GetView().GetLocation().FromScreen(player.OnMap("cellar").ToVector2())));
    }

    const CMapScreen& Map() const { return player.Chapter().GetMapScreen(); }

    TestRoom& cellar = chapter.AddRoom("cellar", Paint::Blue);
};

TEST_F(MapJumpTest, ThePressThatChoosesARoomIsNotTheRoomsAsWell)
{
    OpenMapWithTheKey();
    // So long a frame that its press shows in more than one step, and the map fades out from the first of them.
    player.frame = 0.3;
    player.ClickAt(player.OnMap("cellar"));
    player.frame = 1.0 / 30;
    ASSERT_TRUE(Map().IsClosing());
    player.Settle();
    EXPECT_EQ(player.Location(), "cellar");
    EXPECT_FALSE(player.Carries("candle"));
}

TEST_F(MapJumpTest, ATapOnTheBackButtonIsTheButtonsAlone)
{
    // Under the back button.
    cellar.Item("rag", {0, 0, 200, 80});
    OpenMapWithTheKey();
    player.ClickAt(player.OnMap("cellar"));
    player.Wait(0.4);
    ASSERT_TRUE(Map().IsClosing());
    const auto& back = player.Chapter().GetHud().GetControl(HudControl::Back);
    player.TapAndMoveOn(Engine::CPoint::FromVector2(back.GetScreenRect().ToRectF().Center()), {900, 600});
    player.Settle();
    EXPECT_EQ(player.Location(), "hall");
    EXPECT_FALSE(player.Carries("rag"));
}

/// How the player's hand comes down while the map fades out over the room that was chosen.
enum class Gesture
{
    Click,
    /// Down, up and away again before the game's next frame, as a quick hand does in a busy game.
    TapAndMoveOn,
    /// Down while the map fades, up once it has gone.
    HoldPastTheFade,
};

struct LatePress
{
    /// An item of the room, or "key", which is in the inventory.
    std::string_view target;
    Gesture gesture;
};

void PrintTo(const LatePress& press, std::ostream* out)
{
    constexpr const char* kGestures[] = {"clicked", "tapped on the way elsewhere", "held past the fade"};
    *out << press.target << ", " << kGestures[static_cast<int>(press.gesture)];
}

class LatePressTest : public MapJumpTest, public testing::WithParamInterface<LatePress>
{
};

TEST_P(LatePressTest, IsTakenOnceByTheRoomThatShowsThroughTheMap)
{
    OpenMapWithTheKey();
    player.ClickAt(player.OnMap("cellar"));
    ASSERT_TRUE(Map().IsClosing());
    player.Wait(0.4);
    const Engine::CPoint target =
        GetParam().target == "key" ? player.AimAtCell(player.Object("key")) : player.Aim(GetParam().target);
    switch (GetParam().gesture)
    {
    case Gesture::Click:
        player.ClickAt(target);
        break;
    case Gesture::TapAndMoveOn:
        player.TapAndMoveOn(target, {900, 600});
        break;
    case Gesture::HoldPastTheFade:
        player.PointAt(target);
        player.PressButton();
        ASSERT_TRUE(player.WaitUntil([&] { return !Map().IsOpen(); }, 1));
        player.ReleaseButton();
        break;
    }
    ASSERT_TRUE(Map().IsOpen() || GetParam().gesture == Gesture::HoldPastTheFade) << "the map had gone already";

    player.Settle();
    EXPECT_EQ(player.Location(), "cellar");
    if (GetParam().target == "key")
        EXPECT_TRUE(player.Holds("key")) << "a second click on its cell would have put it back";
    else
        EXPECT_TRUE(player.Carries(GetParam().target));
}

INSTANTIATE_TEST_SUITE_P(Presses, LatePressTest,
                         testing::Values(LatePress{"bottle", Gesture::Click},
                                         LatePress{"bottle", Gesture::TapAndMoveOn},
                                         LatePress{"bottle", Gesture::HoldPastTheFade},
                                         LatePress{"key", Gesture::Click}));

} // namespace
