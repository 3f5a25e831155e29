#include "tests/support/chapter/chapter_fixture.h"

#include "engine/controls/base_control.h"
#include "engine/graphics/graphics.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/tutorial_balloon.h"
#include "game/common/game_cursor.h"
#include "game/common/puzzle_dlg.h"
#include "game/common/quest_hint_dlg.h"
#include "game/interface/inventory_list.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_object.h"
#include "tests/support/game/miss_rings.h"

using namespace Testing;
using Engine::CPoint;

namespace
{

using LocationPlayTest = ChapterTest;

TEST_F(LocationPlayTest, KeyOpensTheChest)
{
    const auto key = hall.Item("brass_key", {200, 200, 240, 240});
    const auto chest = hall.Object("chest", {500, 200, 600, 300});
    logic.Use(key, chest).UsesUpItem().Reveal(hall.Object("star_map", {700, 200, 760, 260}).Hidden().Inactive());
    Start();

    player.Click("brass_key");
    EXPECT_TRUE(player.Carries("brass_key"));
    EXPECT_FALSE(player.Sees("brass_key"));
    EXPECT_FALSE(player.Sees("star_map"));

    player.Use("brass_key", "chest");
    EXPECT_TRUE(player.Sees("star_map"));
    EXPECT_FALSE(player.Carries("brass_key"));
}

TEST_F(LocationPlayTest, TheObjectDrawnOnTopTakesTheClickAndSetsTheCursor)
{
    hall.Picture("below", {200, 200, 300, 300});
    hall.Picture("above", {250, 250, 350, 350});
    // The blocks stand in the opposite order.
    logic.Click(logic.Object(hall.Reference("above")).Set("CursorType", 4)).HidesClicked();
    logic.Click(logic.Object(hall.Reference("below")).Set("CursorType", 1)).HidesClicked();
    Start();
    const auto cursorAt = [&](CPoint point) {
        player.PointAt(player.OnScreen(point));
        return player.Chapter().GetGraphics().GetCursorMode();
    };

    EXPECT_EQ(cursorAt({220, 220}), GameCursor::Zoom);
    EXPECT_EQ(cursorAt({275, 275}), GameCursor::Talk);
    EXPECT_EQ(cursorAt({600, 275}), GameCursor::Arrow);

    player.ClickAt(player.OnScreen({275, 275}));
    EXPECT_FALSE(player.Sees("above"));
    EXPECT_TRUE(player.Sees("below"));
}

struct Display
{
    CPoint size;
    int framesPerSecond;
};

class ClickAccuracyTest : public ChapterTest, public testing::WithParamInterface<Display>
{
};

TEST_P(ClickAccuracyTest, OnlyTheOutlineTakesAClickAndEachClickCountsOnce)
{
    hall.Picture("sail", {300, 100, 500, 300}, Paint::Red).Mask({{300, 100}, {500, 100}, {300, 300}});
    const auto secondClick = logic.Every("second_click", 2).Show(hall.Object("flag", {700, 100, 740, 140}).Hidden());
    logic.Click(logic.Object(hall.Reference("sail"))).Trigger(secondClick);
    windowSize = GetParam().size;
    player.frame = 1.0 / GetParam().framesPerSecond;
    Start();

    // Aimed by the picture, not by the chapter's own transform.
    const Engine::CRect sail = FindOnScreen(kRed);
    const auto at = [&](int percent) {
        return CPoint(sail.left + sail.Width() * percent / 100, sail.top + sail.Height() * percent / 100);
    };
    player.ClickAt(at(53));
    EXPECT_EQ(player.Chapter().GetStatistics().emptyClicksInLocations, 1);

    player.ClickAt(at(47));
    EXPECT_FALSE(player.Sees("flag"));
    player.ClickAt(at(3));
    EXPECT_TRUE(player.Sees("flag"));
    EXPECT_EQ(player.Chapter().GetStatistics().emptyClicksInLocations, 1);
}

INSTANTIATE_TEST_SUITE_P(Displays, ClickAccuracyTest,
                         testing::Values(Display{{1024, 768}, 30}, Display{{1680, 1050}, 30}, Display{{1024, 768}, 3}));

TEST_F(LocationPlayTest, ACarriedItemReachesAFewPixelsFurtherAndAMissPutsItBack)
{
    const auto key = hall.Item("key", {200, 200, 240, 240});
    logic.Use(key, hall.Object("lock", {500, 200, 600, 300})).HidesClicked();
    Start();
    player.Click("key");

    player.ClickAt(player.OnScreen({498, 250}));
    EXPECT_EQ(player.Chapter().GetStatistics().emptyClicksInLocations, 1);

    player.Hold("key");
    player.ClickAt(player.OnScreen({400, 250}));
    player.Settle();
    EXPECT_FALSE(player.Holds("key"));
    EXPECT_TRUE(player.Carries("key"));

    player.Hold("key");
    player.ClickAt(player.OnScreen({498, 250}));
    EXPECT_FALSE(player.Sees("lock"));
}

// A thing that fades in takes no click until it stands whole, but a press on it meanwhile is no miss either: no ring,
// no count towards the freeze, and the item in hand stays there.
TEST_F(LocationPlayTest, APressOnAThingFadingInIsNoMissAndItTakesTheNextOnceWhole)
{
    hall.Item("key", {100, 100, 140, 140});
    const auto thread = hall.Item("thread", {400, 200, 480, 280}).Hidden().Inactive();
    logic.Click(hall.Object("lever", {200, 200, 240, 240})).Reveal(thread).With("FadeTime", 1.0f);
    Start();
    player.Click("key");
    player.ClickAt(player.Aim("lever"));
    player.Hold("key");

    const MissRings rings(game);
    const CQuestObject& fading = player.Object("thread");
    ASSERT_TRUE(fading.fading && player.Sees("thread"));
    player.ClickAt(player.OnScreen({440, 240}));
    ASSERT_TRUE(fading.fading);
    EXPECT_TRUE(rings.Seen().empty());
    EXPECT_EQ(player.Chapter().GetStatistics().emptyClicksInLocations, 0);
    EXPECT_TRUE(player.Holds("key"));

    player.ClickAt(player.OnScreen({300, 400}));
    EXPECT_EQ(rings.Seen().size(), 1u);
    player.Settle();
    player.Click("thread");
    EXPECT_TRUE(player.Carries("thread"));
}

struct FadingUnderPress
{
    const char* fading;
    Engine::CPoint press;
    size_t rings;
};

class TutorialPlayTest : public ChapterTest, public testing::WithParamInterface<FadingUnderPress>
{
protected:
    void AlterPackage(AlteredPackage& package) override
    {
        const std::string_view tutorial =
            R"(<tutorial><part id="1"><step object_to_click="lever"/><step object_to_click="thread"/></part></tutorial>)";
        package.files["xml/tutorial.xml"].assign(tutorial.begin(), tutorial.end());
    }
};

// The thread is the tutorial's next target and the cup is not; the bath, refused too, lies inside both.
TEST_P(TutorialPlayTest, APressOverAThingFadingInRingsOnlyWhenTheTutorialRefusesThatThingToo)
{
    const auto thread = hall.Item("thread", {400, 200, 480, 280}).Hidden().Inactive();
    const auto cup = hall.Object("cup", {400, 200, 480, 280}).Hidden().Inactive();
    hall.Object("bath", {420, 220, 460, 260});
    const std::string_view fading = GetParam().fading;
    logic.Click(hall.Object("lever", {200, 200, 240, 240}))
        .Reveal(fading == "cup" ? cup : thread)
        .With("FadeTime", 1.0f);
    Start();
    ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetTutorial()->GetHintAlpha() == 1; }));
    player.ClickAt(player.Aim("lever"));

    const MissRings rings(game);
    ASSERT_TRUE(player.Object(fading).fading);
    player.ClickAt(player.OnScreen(GetParam().press));
    ASSERT_TRUE(player.Object(fading).fading);
    EXPECT_EQ(rings.Seen().size(), GetParam().rings);
    EXPECT_TRUE(player.Sees("bath"));
}

INSTANTIATE_TEST_SUITE_P(Fades, TutorialPlayTest,
                         testing::Values(FadingUnderPress{"thread", {440, 240}, 0},
                                         FadingUnderPress{"cup", {440, 240}, 1},
                                         FadingUnderPress{"cup", {405, 205}, 1}));

/// Watches the tutorial's balloon in every frame from now on, those of a press included: a nudge shakes it a few pixels
/// to either side within half a second, and then it stands where it stood.
class BalloonSwings
{
public:
    explicit BalloonSwings(Player& player) : m_player(player), m_rest(Left())
    {
        m_player.Runner().SetAfterTick([this] {
            if (m_player.Chapter().GetTutorialBalloon().GetBalloon())
            {
                m_least = std::min(m_least, Left() - m_rest);
                m_most = std::max(m_most, Left() - m_rest);
            }
        });
    }
    ~BalloonSwings() { m_player.Runner().SetAfterTick({}); }
    BalloonSwings(const BalloonSwings&) = delete;
    BalloonSwings& operator=(const BalloonSwings&) = delete;

    testing::AssertionResult SwungBothWaysAndSettled() const
    {
        m_player.Wait(2.25);
        const int settled = Left() - m_rest;
        if (m_least <= -3 && m_most >= 3 && settled == 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "swung from " << m_least << " to " << m_most << " px and settled " << settled << " px off";
    }

private:
    int Left() const { return m_player.Chapter().GetTutorialBalloon().GetBalloon()->GetScreenRect().left; }

    Player& m_player;
    int m_rest;
    int m_least = 0;
    int m_most = 0;
};

struct RefusedPress
{
    const char* where;
    Engine::CPoint (*aim)(Player& player);
};

class TutorialRefusalTest : public ChapterTest, public testing::WithParamInterface<RefusedPress>
{
protected:
    void AlterPackage(AlteredPackage& package) override
    {
        const std::string_view tutorial = R"(<tutorial><part id="1">
            <step object_to_click="coin" search_only_in_background="true"/>
            <step object_to_click="key" search_only_in_background="true"/>
            <step object_to_click="key" search_only_in_inventory="true" text_id="TUTORIAL_SELECT"/>
            </part></tutorial>)";
        package.files["xml/tutorial.xml"].assign(tutorial.begin(), tutorial.end());
    }

    /// Plays the first two steps; the tutorial then asks for the key in the panel, its balloon in full.
    const Tutorial& AwaitTheAskForTheKey()
    {
        hall.Item("coin", {100, 100, 140, 140});
        hall.Item("key", {200, 100, 240, 140});
        hall.Object("lever", {400, 200, 440, 240});
        Start();
        player.Click("coin");
        player.Click("key");
        const Tutorial& tutorial = *player.Chapter().GetTutorial();
        EXPECT_TRUE(player.WaitUntil([&] { return tutorial.GetHintAlpha() == 1; }));
        return tutorial;
    }
};

// The balloon asks for the key in the panel; a press anywhere else is held back, and the balloon answers it at once.
TEST_P(TutorialRefusalTest, APressTheTutorialHoldsBackMakesItsBalloonDipAndComeBack)
{
    const Tutorial& tutorial = AwaitTheAskForTheKey();
    ASSERT_TRUE(player.Chapter().GetTutorialBalloon().GetBalloon());

    const BalloonSwings swings(player);
    player.ClickAt(GetParam().aim(player));
    EXPECT_LT(tutorial.GetHintAlpha(), 0.75f);
    EXPECT_TRUE(swings.SwungBothWaysAndSettled());
    EXPECT_TRUE(player.WaitUntil([&] { return tutorial.GetHintAlpha() == 1; }, 1));
    EXPECT_EQ(tutorial.GetText(), "TUTORIAL_SELECT");
    EXPECT_FALSE(player.Chapter().GetInventoryPanel().GetSelected());
    EXPECT_TRUE(player.Sees("lever"));
}

// The line says why the press took nothing, unless a remark still stands there to be read.
TEST_P(TutorialRefusalTest, APressTheTutorialHoldsBackIsAnsweredOnTheLineUnlessARemarkStands)
{
    AwaitTheAskForTheKey();
    const Engine::Controls::CBaseControl& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
    player.Wait(10);
    ASSERT_FALSE(line.IsVisible());

    player.ClickAt(GetParam().aim(player));
    player.Wait(0.25);
    EXPECT_TRUE(line.IsVisible());
    EXPECT_EQ(std::string(line.GetText().c_str()), "One thing at a time: the tip says what comes first.");

    player.Wait(10);
    player.Chapter().GetMessageLine().ShowMessage("The ink is still wet.");
    player.ClickAt(GetParam().aim(player));
    EXPECT_EQ(std::string(line.GetText().c_str()), "The ink is still wet.");
}

INSTANTIATE_TEST_SUITE_P(
    Presses, TutorialRefusalTest,
    testing::Values(RefusedPress{"room", [](Player& player) { return player.Aim("lever"); }},
                    RefusedPress{"panel", [](Player& player) { return player.AimAtCell(player.Object("coin")); }},
                    RefusedPress{"bar",
                                 [](Player& player) {
                                     const auto& map = player.Chapter().GetHud().GetControl(HudControl::Map);
                                     return CPoint::FromVector2(map.GetScreenRect().ToRectF().Center());
                                 }}),
    [](const testing::TestParamInfo<RefusedPress>& info) { return std::string(info.param.where); });

class TutorialCoverTest : public ChapterTest, public testing::WithParamInterface<int>
{
protected:
    void AlterPackage(AlteredPackage& package) override
    {
        const std::string_view tutorial =
            R"(<tutorial><part id="1"><step object_to_click="lever" text_id="TUTORIAL_SELECT"/></part></tutorial>)";
        package.files["xml/tutorial.xml"].assign(tutorial.begin(), tutorial.end());
    }
};

// The curtain hangs over a corner of the lever that the tutorial asks for; a press on that corner is held back too.
// The shake shows however few frames a second the game draws, the frames of the press and its release included.
TEST_P(TutorialCoverTest, APressOnARefusedThingOverTheWantedOneShakesTheBalloon)
{
    logic.Click(hall.Object("lever", {400, 200, 480, 280})).HidesClicked();
    hall.Object("curtain", {440, 240, 520, 320});
    player.frame = 1.0 / GetParam();
    Start();
    ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetTutorial()->GetHintAlpha() == 1; }));
    ASSERT_TRUE(player.Chapter().GetTutorialBalloon().GetBalloon());

    const BalloonSwings swings(player);
    player.ClickAt(player.OnScreen({460, 260}));
    EXPECT_TRUE(swings.SwungBothWaysAndSettled());
    EXPECT_TRUE(player.Sees("lever"));
    player.ClickAt(player.OnScreen({420, 220}));
    EXPECT_FALSE(player.Sees("lever"));
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, TutorialCoverTest, testing::Values(30, 12, 4),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "fps"; });

struct Covering
{
    const char* itemProperty;
    const char* curtainProperty;
    bool reachesLock;
};

class CoveredTargetTest : public ChapterTest, public testing::WithParamInterface<Covering>
{
};

TEST_P(CoveredTargetTest, AnItemGetsPastTheTopObjectOnlyWhenTheContentSaysSo)
{
    const auto key = hall.Item("key", {200, 200, 240, 240}).Set(GetParam().itemProperty, true);
    logic.Use(key, hall.Object("lock", {500, 200, 600, 300})).HidesClicked();
    hall.Object("curtain", {450, 150, 650, 350}).Set(GetParam().curtainProperty, true);
    Start();

    player.Click("key");
    player.Use("key", "lock");
    EXPECT_EQ(!player.Sees("lock"), GetParam().reachesLock);
}

INSTANTIATE_TEST_SUITE_P(Properties, CoveredTargetTest,
                         testing::Values(Covering{"DontShowHover", "DontShowHover", false},
                                         Covering{"ApplyForAllHoveredObjects", "DontShowHover", true},
                                         Covering{"DontShowHover", "SkipIfInventoryObjectApplied", true}));

// A thing to take that lies over what the held key opens does not stop the key on its way down: the cloth is taken,
// and the key goes back to the panel, only where nothing beneath it takes the key, as over the shelf.
TEST_F(LocationPlayTest, AHeldItemPassesAThingToTakeOnItsWayToWhatTakesIt)
{
    const auto key = hall.Item("key", {200, 200, 240, 240}).Set("ApplyForAllHoveredObjects", true);
    logic.Use(key, hall.Object("lock", {500, 200, 600, 300})).HidesClicked();
    hall.Object("shelf", {400, 100, 700, 190});
    hall.Item("cloth", {450, 150, 650, 350});
    Start();
    player.Click("key");

    player.Use("key", "lock");
    EXPECT_FALSE(player.Sees("lock"));
    EXPECT_TRUE(player.Sees("cloth"));

    player.Hold("key");
    player.ClickAt(player.OnScreen({470, 170}));
    player.Settle();
    EXPECT_TRUE(player.Carries("cloth"));
    EXPECT_FALSE(player.Holds("key"));
    EXPECT_TRUE(player.Carries("key"));
}

TEST_F(LocationPlayTest, TheListOfASearchIsFoundAndYieldsItsPrize)
{
    TestRoom& scene = chapter.AddScene("attic", Paint::Blue);
    scene.logic.ListToFind({scene.Object("comb", {200, 200, 240, 240}), scene.Object("ring", {400, 200, 440, 240})});
    const auto search = logic.Search("search", chapter.LogicFileOf(scene));
    search.PickUp(hall.Object("prize", {300, 300, 340, 340}).Hidden().Inactive());
    logic.Start().Trigger(search);
    logic.Click(hall.Object("ladder", {500, 200, 600, 300})).MoveTo(scene.Block());
    Start();

    player.Click("ladder");
    player.ReadOn();
    EXPECT_TRUE(player.Chapter().IsListModeWanted(*player.Chapter().GetCurrentLocation()));
    player.Click("comb");
    player.Click("ring");
    ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().IsDialogOpen(); }));
    player.ReadOn();

    EXPECT_TRUE(player.Carries("prize"));
    EXPECT_FALSE(player.Chapter().IsListModeWanted(*player.Chapter().GetCurrentLocation()));
}

// A won search's praise stands for a while before what it gave is shown: a click made over it as it stands whole is
// answered, the praise fades away at once, and the find shows as it has gone. One as the praise fades in is not: the
// praise would only flash.
TEST_F(LocationPlayTest, AClickOverASearchsPraiseShowsWhatItGaveAtOnce)
{
    const struct
    {
        const char* click;
        const char* ladder;
        int left;
        double wait;
        bool hurries;
    } cases[] = {
        {"as the praise fades in", "ladder", 500, 0.2, false},
        {"as it stands whole", "steps", 700, 1.5, true},
    };
    for (const auto& each : cases)
    {
        TestRoom& scene = chapter.AddScene(each.ladder + std::string("_attic"), Paint::Blue);
        scene.logic.ListToFind(
            {scene.Object("comb", {200, 200, 240, 240}), scene.Object("ring", {400, 200, 440, 240})});
        const auto search = logic.Search(each.ladder + std::string("_search"), chapter.LogicFileOf(scene));
        search.PickUp(hall.Object(each.ladder + std::string("_prize"), {each.left, 400, each.left + 40, 440})
                          .Hidden()
                          .Inactive());
        logic.Click(hall.Object(each.ladder, {each.left, 200, each.left + 100, 300}))
            .MoveTo(scene.Block())
            .Trigger(search);
    }
    Start();
    const CLockPraise& praise = player.Chapter().GetLockPraise();
    const auto resultShows = [&] {
        const CPuzzleDlg* result = player.Chapter().GetNotices().GetHiddenResultDialog();
        return result && result->IsVisible() && result->GetAlpha() > 0;
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.click);
        player.Click(each.ladder);
        player.ReadOn();
        player.Click("comb");
        player.ClickAt(player.Aim("ring"));
        ASSERT_TRUE(player.WaitUntil([&] { return praise.IsStanding(); }, 5));
        player.Wait(each.wait);
        ASSERT_FALSE(resultShows());
        player.ClickAt(player.OnScreen({600, 500}));
        EXPECT_EQ(praise.IsStanding(), !each.hurries);
        player.Wait(0.1);
        EXPECT_FALSE(resultShows()) << "over the fading praise";
        player.Wait(0.5);
        EXPECT_EQ(resultShows(), each.hurries);
        EXPECT_TRUE(player.WaitUntil(resultShows, 3.5));
        EXPECT_EQ(praise.GetAlpha(), 0.0f);
        ASSERT_TRUE(player.WaitUntil([&] { return player.Chapter().GetNotices().GetHiddenResultDialog()->IsShown(); }));
        player.ReadOn();
        EXPECT_TRUE(player.WaitUntil([&] { return player.Carries(each.ladder + std::string("_prize")); }));
        player.Press(HudControl::Back);
        ASSERT_TRUE(player.WaitUntil([&] { return player.Location() == "hall"; }));
        player.Settle();
    }
}

// A search by pictures shows only as many as its cells hold, and new ones take the places of those found: the bar
// above them says how many are found of how many, in words on a plate in its middle.
TEST_F(LocationPlayTest, ASearchByPicturesCountsItsFindsOnTheBar)
{
    TestRoom& scene = chapter.AddScene("attic", Paint::Blue);
    scene.logic.ListToFind({scene.Object("comb", {200, 200, 240, 240}), scene.Object("ring", {400, 200, 440, 240}),
                            scene.Object("cup", {600, 200, 640, 240})});
    const auto search = logic.Search("search", chapter.LogicFileOf(scene)).Set("PictureHidden", true);
    logic.Start().Trigger(search);
    logic.Click(hall.Object("ladder", {500, 200, 600, 300})).MoveTo(scene.Block());
    Start();
    player.Click("ladder");
    player.ReadOn();
    player.Wait(1);

    const CInventoryPanel& panel = player.Chapter().GetInventoryPanel();
    const CLocation& attic = *player.Chapter().GetCurrentLocation();
    // Near white, in a box round the middle of the bar's top band, where the words stand.
    const auto wordsOnTheBar = [&] {
        const Engine::CRect& cells = panel.GetLayout().cellArea;
        const int middle = (cells.left + cells.right) / 2;
        const int top = cells.bottom + 5 - 131;
        const GameRunner::Picture screen = game.Screenshot();
        int light = 0;
        for (int y = top; y < top + 28; ++y)
            for (int x = middle - 60; x < middle + 60; ++x)
            {
                const CPoint pixel =
                    CPoint::FromVector2(player.Chapter().GetView().GetInterface().ToScreen(CPoint(x, y).ToVector2()));
                light += Lightness(screen.At(pixel.x, pixel.y)) > 200;
            }
        return light;
    };
    EXPECT_EQ(std::string(panel.GetList().GetCounterText(attic).c_str()), "Found 0 of 3");
    EXPECT_GT(wordsOnTheBar(), 40);
    SaveScreenshot("search-by-pictures");

    player.Click("comb");
    player.Wait(2);
    EXPECT_EQ(std::string(panel.GetList().GetCounterText(attic).c_str()), "Found 1 of 3");
    EXPECT_GT(wordsOnTheBar(), 40);
}

} // namespace
