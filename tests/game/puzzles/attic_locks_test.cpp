#include "engine/controls/base_control.h"
#include "engine/core/exception.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/notebook_pages.h"
#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/game/miss_rings.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/matchers.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

using namespace Testing;

namespace
{

/// A lock in the hall, with a prize and a switch that skips it.
class AtticLockTest : public ChapterTest
{
protected:
    explicit AtticLockTest(std::string_view className) : lock(logic.Lock("lock", className, hall.Path()))
    {
        hall.place.Layer("bg").Region("render_minigame");
        hall.place.Layer("bg").Region("noclip");
        lock.Show(hall.Object("prize", {100, 100, 140, 140}).Hidden());
        logic.Click(hall.Object("start", {500, 100, 560, 140})).Trigger(lock);
        logic.Click(hall.Object("cheat", {900, 100, 960, 140})).Trigger(lock, LogicSDK::ConnectorFlag::Deactivate);
    }

    void Open()
    {
        Start();
        player.Click("start");
    }

    void ClickAt(Engine::CPoint point)
    {
        player.ClickAt(player.OnScreen(point));
        player.Wait(0.7);
    }

    /// A skip button in the top right corner, whose click skips the lock.
    void AddSkipButton()
    {
        logic.Click(hall.Object("skip", {800, 100, 860, 140}).Set("Class", "CQuestSkipButtonObject")).Deactivate(lock);
    }

    Authoring::CLogicNode lock;
};

class ErasingBoardTest : public AtticLockTest
{
protected:
    static constexpr const char* kDustFile = "spr/chapter3/dust.spr";
    static constexpr Engine::CPoint kLeftHalf{400, 350};
    static constexpr Engine::CPoint kRightHalf{600, 350};

    /// Red dust of 40 x 40 texels over a green picture from (300, 200) to (700, 500), which the duster rubs off at 80
    /// per cent with a brush of 6 x 6.
    ErasingBoardTest() : AtticLockTest("CQuestLogicObjectErasingBoard")
    {
        const auto dust = hall.place.Layer("@dust");
        dust.Sprite("brush", kDustFile, "brush").Size(6, 6);
        dust.Sprite("Background", kDustFile, "picture").Box(300, 200, 400, 300);
        dust.Sprite("Texture", kDustFile, "dirt").Box(300, 200, 400, 300);
        hall.Item("duster", {100, 500, 140, 540});
        hall.Object("board", {300, 200, 700, 500})
            .Set("Class", "CQuestErasingObject")
            .Set("PlaceLayer", Engine::PlaceLayerRef{hall.Path(), "@dust"})
            .Set("CompletePercent", 80.0f)
            .Set("PlaceObject2", hall.Reference("duster"))
            .Set("MessageTextID", "CHAPTER");
        lock.Set("CustomParamMain1", hall.Reference("board"));
    }

    void AlterPackage(AlteredPackage& package) override
    {
        // The layer reads the pixels of these.
        Authoring::CSpriteFileWriter art;
        for (const auto& [name, size, color] :
             {std::tuple{"picture", 40, kGreen}, {"dirt", 40, kRed}, {"brush", 6, kWhite}})
            art.AddFrame(name, Engine::Graphics::CBitmapData(size, size, color)).releasePixels = false;
        package.files[kDustFile] = art.ToBytes();
    }

    /// Drags the held button over the board from left to right, between the two edges.
    void Rub(int left, int right)
    {
        player.PointAt(player.OnScreen({left, 210}));
        game.PressButton();
        for (int y = 210; y < 500; y += 30)
            for (int x = left; x < right; x += 30)
                player.PointAt(player.OnScreen({x, y}));
        game.ReleaseButton();
        player.Wait(0.2);
    }
};

TEST_F(ErasingBoardTest, OnlyTheDusterRubsTheBoardCleanAndOnlyWhereItPasses)
{
    Open();
    Rub(300, 700);
    EXPECT_TRUE(SameColor(ColorAt(kLeftHalf), kRed)) << "Rubbed without the duster";

    player.Click("duster");
    player.Hold("duster");
    Rub(300, 480);
    SaveScreenshot("dusting");
    EXPECT_TRUE(SameColor(ColorAt(kLeftHalf), kGreen));
    EXPECT_TRUE(SameColor(ColorAt(kRightHalf), kRed));
    player.Wait(2);
    EXPECT_FALSE(player.Sees("prize")) << "Half the dust is not enough";

    Rub(480, 700);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 3));
}

TEST_F(ErasingBoardTest, ALoadedBoardIsDustyAgainAndCanStillBeCleaned)
{
    Open();
    player.Click("duster");
    player.Hold("duster");
    Rub(300, 480);
    Start();
    EXPECT_TRUE(SameColor(ColorAt(kLeftHalf), kRed));
    player.Hold("duster");
    Rub(300, 700);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 3));
}

TEST_F(ErasingBoardTest, ASkipOpensItUntouched)
{
    Open();
    player.Click("cheat");
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(ErasingBoardTest, TheSkipButtonOpensItOnceCharged)
{
    AddSkipButton();
    Open();
    ExpectSkipToWaitForItsCharge();
}

TEST_F(ErasingBoardTest, AutomaticPlayOpensIt)
{
    Open();
    game.SwitchFullAutoOn();
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 60));
}

TEST_F(ErasingBoardTest, APlaceWithoutItsBoardIsOpenedOnlyByASkip)
{
    hall.place.Layer("bg").Region("bare_wall").Box(300, 200, 400, 300);
    lock.Set("CustomParamMain1", hall.Reference("bare_wall"));
    Open();
    player.Click("duster");
    player.Hold("duster");
    Rub(300, 700);
    player.Wait(2);
    EXPECT_FALSE(player.Sees("prize")) << "The board that was rubbed is not the lock's";
    HintTargets hints;
    EXPECT_FALSE(player.Chapter().GetCurrentLocation()->GetLogicObject()->GetHint(2, hints, false));
    EXPECT_TRUE(hints.empty());

    // The first click only puts the duster back.
    player.Click("cheat");
    player.ReadOn();
    player.Click("cheat");
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(ErasingBoardTest, AMissingLayerIsNamed)
{
    logic.Object(hall.Reference("board")).Set("PlaceLayer", Engine::PlaceLayerRef{hall.Path(), "@dirt"});
    EXPECT_THAT([&] { Open(); }, ThrowsWith("@dirt"));
}

class CodeLockTest : public AtticLockTest
{
protected:
    static constexpr Engine::CPoint kUp{320, 220};
    static constexpr Engine::CPoint kDown{320, 420};
    static constexpr Engine::CPoint kStart{520, 320};

    /// One wheel of four digits, which opens on the last.
    CodeLockTest() : AtticLockTest("CQuestLogicObjectChapter3CodeLock")
    {
        hall.place.Layer("@views").Region("view").Box(300, 300, 40, 40);
        hall.place.Layer("@buttonsup").Region("up").Box(300, 200, 40, 40);
        hall.place.Layer("@buttonsdown").Region("down").Box(300, 400, 40, 40);
        hall.place.Layer("@buttonstart").Region("button_start").Box(500, 300, 40, 40);
        hall.place.Layer("@other").Region("bg_clip");
        hall.place.Layer("bg").Region("clipcodes").Box(300, 300, 40, 40);
        hall.place.Layer("bg").Region("bg");
        AddStrip("strip").Property("code", 3);
        logic.Click(hall.Object("clue", {700, 100, 760, 140})).Enable(lock.Disabled());
    }

    Authoring::SpriteBuilder AddStrip(std::string_view name)
    {
        return hall.place.Layer("@elements").Sprite(name, kDigitsFile, "digits").Box(300, 300, 40, 160);
    }

    /// The digits 0 to 3 are bands of red, green, blue and white.
    void AlterPackage(AlteredPackage& package) override
    {
        Engine::Graphics::CBitmapData digits(40, 160, kRed);
        for (int top = 40; const uint32_t color : {kGreen, kBlue, kWhite})
        {
            FillRect(digits, {0, top, 40, top + 40}, color);
            top += 40;
        }
        Authoring::CSpriteFileWriter art;
        art.AddFrame("digits", digits).releasePixels = false;
        package.files[kDigitsFile] = art.ToBytes();
    }

    static constexpr const char* kDigitsFile = "spr/chapter3/digits.spr";
};

TEST_F(CodeLockTest, NeitherTheCodeNorASkipCountsBeforeItIsEnabled)
{
    Open();
    ClickAt(kDown);
    ClickAt(kStart);
    player.Click("cheat");
    EXPECT_FALSE(player.Sees("prize"));

    player.Click("clue");
    Start();
    ClickAt(kStart);
    EXPECT_FALSE(player.Sees("prize")) << "A loaded wheel shows 0";
    player.Click("cheat");
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(CodeLockTest, OpensOnItsCodeOnceEnabledThoughAWrongCodeWasTriedBeforeARestart)
{
    Open();
    player.Click("clue");
    ClickAt({320, 220});
    ClickAt(kStart);
    EXPECT_FALSE(player.Sees("prize")) << "The wheel shows 1";

    Start();
    ClickAt(kDown);
    ClickAt(kStart);
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(CodeLockTest, AClickOnTheWheelOrAButtonLeavesNoRingOfAMissWhereOneBesideThemDoes)
{
    Open();
    MissRings rings(game);
    for (const Engine::CPoint point : {Engine::CPoint{320, 320}, kUp, kDown, kStart})
        ClickAt(point);
    EXPECT_THAT(rings.Seen(), testing::IsEmpty());
    ClickAt({420, 320});
    EXPECT_EQ(rings.Seen().size(), 1u) << "Beside the wheel";
}

// The lid does not move for a wrong number: each press of Open says so, but for one that opens the notebook at the
// help. Before the help is written, the fifth only turns the notebook's page, and is answered like the others.
TEST_F(CodeLockTest, AWrongNumberIsAnsweredInWordsUnlessTheNotebookOpens)
{
    lock.Set("MissMessageTextID", "CHAPTER");
    const auto help = logic.Object({"place/notebook.place", "hystory", {"fw_help1"}})
                          .Set("NoteBook", true)
                          .Set("DontShowNotebook", true);
    logic.Click(hall.Object("diary", {700, 500, 760, 540})).Show(help);
    Open();
    const CMessageLine& messages = player.Chapter().GetMessageLine();
    const Engine::CString words = player.Chapter().GetText("CHAPTER");
    const auto pressFiveTimes = [&](bool helpWritten) {
        for (int press = 1; press <= 5; ++press)
        {
            player.Wait(8);
            ASSERT_FALSE(messages.IsShowing(words.AsView()));
            ClickAt(kStart);
            EXPECT_EQ(messages.IsShowing(words.AsView()), press < 5 || !helpWritten)
                << "Press " << press << (helpWritten ? " with the help written" : "");
        }
    };
    pressFiveTimes(false);
    player.Click("diary");
    pressFiveTimes(true);
    EXPECT_TRUE(player.Chapter().GetBooks().GetNotebookDialog());
}

TEST_F(CodeLockTest, TheRightNumberOpensItWithoutTheWordsOfAMiss)
{
    lock.Set("MissMessageTextID", "CHAPTER");
    Open();
    player.Click("clue");
    ClickAt(kDown);
    ClickAt(kStart);
    EXPECT_TRUE(player.Sees("prize"));
    EXPECT_FALSE(player.Chapter().GetMessageLine().IsShowing(player.Chapter().GetText("CHAPTER").AsView()));
}

// The miss of a wrong number goes as the right one opens the lid: left up, it reads as the answer to the right one.
TEST_F(CodeLockTest, TheRightNumberTakesDownTheWordsOfTheMissBefore)
{
    lock.Set("MissMessageTextID", "CHAPTER");
    Open();
    player.Click("clue");
    const CMessageLine& messages = player.Chapter().GetMessageLine();
    const Engine::CString words = player.Chapter().GetText("CHAPTER");
    ClickAt(kStart);
    ASSERT_TRUE(messages.IsShowing(words.AsView()));
    ClickAt(kDown);
    ClickAt(kStart);
    ASSERT_TRUE(player.Sees("prize"));
    // Its fade-out takes a second.
    player.Wait(1.1);
    EXPECT_FALSE(messages.IsShowing(words.AsView()));
}

TEST_F(CodeLockTest, TheSkipButtonOpensItOnceChargedWhenTheCodeIsKnown)
{
    AddSkipButton();
    Open();
    player.Click("clue");
    ExpectSkipToWaitForItsCharge();
}

TEST_F(CodeLockTest, TheChargedSkipButtonWaitsForTheCodeToBeKnown)
{
    AddSkipButton();
    Open();
    WaitForTheSkipButtonToCharge();
    player.Click("skip");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("prize")) << "The clue has not been found";
    player.Click("clue");
    player.Click("skip");
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 1));
}

TEST_F(CodeLockTest, AWheelRollsOnWhileTheOpenedLockStaysInView)
{
    lock.Set("DontDestroyWhenDoneUntilExitFromLocation", true);
    Open();
    player.Click("clue");
    ClickAt(kUp);
    ClickAt(kUp);
    ASSERT_EQ(ColorAt({320, 320}), kBlue);
    player.ClickAt(player.OnScreen(kUp));
    player.Wait(0.1);
    ClickAt(kStart);
    ASSERT_TRUE(player.Sees("prize")) << "The code counts before the wheel has come round";
    SaveScreenshot("code_opened");
    EXPECT_EQ(ColorAt({320, 302}), kWhite) << "The top of the window";
    EXPECT_EQ(ColorAt({320, 338}), kWhite) << "Its bottom";
}

// A busy machine cuts a frame into several steps: the release of a click is in each of them, and rolls the wheel on by
// one digit all the same.
TEST_F(CodeLockTest, AClickRollsTheWheelOnByOneDigitHoweverLongItsFrame)
{
    Open();
    player.Click("clue");
    player.frame = 0.3;
    player.ClickAt(player.OnScreen(kUp));
    player.frame = 1.0 / 60;
    player.Wait(0.7);
    EXPECT_EQ(ColorAt({320, 320}), kGreen);
}

// A player clicks an arrow again long before the wheel has rolled one digit on; each click still counts.
TEST_F(CodeLockTest, EveryClickOnAnArrowTurnsTheWheelOnceHoweverQuick)
{
    struct QuickClicks
    {
        Engine::CPoint arrow;
        int clicks;
        double apart;
        uint32_t shown;
        bool withinOneFrame = false;
    };
    constexpr QuickClicks kRuns[] = {
        {kUp, 3, 0.3, kWhite},  // 0 to 3
        {kDown, 5, 0.1, kBlue}, // round backwards to 2
        {kUp, 6, 0.05, kRed},   // round forwards to 0
        {kDown, 1, 0.0, kWhite},
        // Each press and release within one frame of several steps.
        {kUp, 2, 0.0, kGreen, true},
        {kUp, 2, 0.0, kWhite, true},
    };
    Open();
    player.Click("clue");
    for (const QuickClicks& run : kRuns)
    {
        for (int click = 0; click < run.clicks; ++click)
        {
            const Engine::CPoint arrow = player.OnScreen(run.arrow);
            if (run.withinOneFrame)
                player.TapAndMoveOn(arrow, arrow + Engine::CPoint(0, 60));
            else
                player.ClickAt(arrow);
            player.Wait(run.apart);
        }
        player.Wait(1);
        EXPECT_EQ(ColorAt({320, 302}), run.shown) << run.clicks << " clicks, the top of the window";
        EXPECT_EQ(ColorAt({320, 338}), run.shown) << run.clicks << " clicks, its bottom";
    }
    ClickAt(kStart);
    EXPECT_TRUE(player.Sees("prize"));
}

/// The hall with its code lock is entered again from a cellar, through a cross-fade of three seconds.
class CodeLockAcrossAChangeTest : public CodeLockTest
{
protected:
    CodeLockAcrossAChangeTest()
    {
        hall.Block().Set("ForceCrossFadeTime", 3.0f);
        logic.Click(hall.Object("door", {850, 300, 950, 500})).MoveTo(cellar.Block());
        logic.Click(cellar.Object("stairs", {100, 300, 200, 500})).MoveTo(hall.Block());
    }

    TestRoom& cellar = chapter.AddRoom("cellar", Paint::Blue);
};

// The lock reads its own presses, yet by the room's rule: a press made while the cellar still showed plainly through
// the fade does not turn a wheel of the lock that came. One made in the fade's last part, when the hall shows nearly
// alone, does, so that a quick click after the change is kept.
TEST_F(CodeLockAcrossAChangeTest, APressOverTheFadeIntoTheLockTurnsNoWheelButOneAtItsEndDoes)
{
    const struct
    {
        const char* press;
        float fadeBelow;
        /// Seconds; 0 for a click in short frames.
        double frame;
        uint32_t shown;
    } cases[] = {
        {"over the fade, in short frames", 0.6f, 0, kRed},
        {"over the fade, in a frame that outlasts it", 0.6f, 4, kRed},
        {"in the fade's last part", 0.05f, 0, kGreen},
    };
    Open();
    const CLocationChange& change = player.Chapter().GetLocationChange();
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.press);
        player.Click("door");
        player.Settle();
        ASSERT_EQ(player.Location(), "cellar");
        player.ClickAt(player.Aim("stairs"));
        ASSERT_TRUE(player.WaitUntil(
            [&] { return change.IsLocationTransitionRunning() && change.GetFade() < each.fadeBelow; }));
        ASSERT_TRUE(change.IsLocationTransitionRunning());
        const Engine::CPoint arrow = player.OnScreen(kUp);
        if (each.frame > 0)
        {
            player.PointAt(arrow);
            game.Events().PressButton();
            game.Tick(each.frame);
            game.Events().ReleaseButton();
        }
        else
        {
            player.ClickAt(arrow);
        }
        player.Settle();
        player.Wait(1);
        ASSERT_EQ(player.Location(), "hall");
        EXPECT_EQ(ColorAt({320, 320}), each.shown);
    }
}

TEST_F(CodeLockTest, TheFifthFailureOpensTheNotebookOnlyOnceItHoldsTheHelp)
{
    const auto help = logic.Object({"place/notebook.place", "hystory", {"fw_help1"}})
                          .Set("NoteBook", true)
                          .Set("DontShowNotebook", true);
    logic.Click(hall.Object("diary", {700, 500, 760, 540})).Show(help);
    Open();
    const auto failFiveTimes = [&] {
        for (int failures = 0; failures < 5; ++failures)
        {
            EXPECT_FALSE(player.Chapter().GetBooks().GetNotebookDialog());
            ClickAt(kStart);
        }
    };
    failFiveTimes();
    EXPECT_FALSE(player.Chapter().GetBooks().GetNotebookDialog()) << "The notebook has no help sheet yet";

    player.Click("diary");
    failFiveTimes();
    ASSERT_TRUE(player.Chapter().GetBooks().GetNotebookDialog());
    NoteBookPages& notebook = player.Chapter().GetBooks().GetNoteBookPages();
    EXPECT_EQ(notebook.GetCurrentPageIndex(), 0);
    EXPECT_TRUE(notebook.GetPage(0)->IsSheetShown(notebook.GetPage(0)->FindEntry("fw_help1")));
}

TEST_F(CodeLockTest, AShortLayerIsNamed)
{
    AddStrip("spare").Property("code", 0);
    EXPECT_THAT([&] { Open(); }, ThrowsWith("@views"));
}

/// A code lock with no wheel, or with one whose strip is no picture and opens on 1.
class PlainCodeLockTest : public AtticLockTest, public testing::WithParamInterface<bool>
{
protected:
    static constexpr Engine::CPoint kUp{320, 220};
    static constexpr Engine::CPoint kStart{520, 320};

    PlainCodeLockTest() : AtticLockTest("CQuestLogicObjectChapter3CodeLock")
    {
        for (const char* layer : {"@elements", "@views", "@buttonsup", "@buttonsdown"})
            hall.place.Layer(layer);
        if (HasAWheel())
        {
            hall.place.Layer("@elements").Region("strip").Box(300, 300, 40, 160).Property("code", 1);
            hall.place.Layer("@views").Region("view").Box(300, 300, 40, 40);
            hall.place.Layer("@buttonsup").Region("up").Box(300, 200, 40, 40);
            hall.place.Layer("@buttonsdown").Region("down").Box(300, 400, 40, 40);
        }
        hall.place.Layer("@buttonstart").Region("button_start").Box(500, 300, 40, 40);
        hall.place.Layer("@other").Region("bg_clip");
        hall.place.Layer("bg").Region("clipcodes").Box(300, 300, 40, 40);
        hall.place.Layer("bg").Region("bg");
        logic.Click(hall.Object("clue", {700, 100, 760, 140})).Enable(lock.Disabled());
    }

    static bool HasAWheel() { return GetParam(); }
};

TEST_P(PlainCodeLockTest, OpensOnItsCodeOnceEnabled)
{
    Open();
    ClickAt(kStart);
    EXPECT_FALSE(player.Sees("prize"));
    player.Click("clue");
    if (HasAWheel())
    {
        ClickAt(kStart);
        EXPECT_FALSE(player.Sees("prize")) << "The wheel shows 0";
        ClickAt(kUp);
    }
    ClickAt(kStart);
    EXPECT_TRUE(player.Sees("prize"));
}

INSTANTIATE_TEST_SUITE_P(Wheels, PlainCodeLockTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AWheelWithoutAPicture" : "NoWheel"; });

class MirrorsLockTest : public AtticLockTest
{
protected:
    /// Two mirrors of four positions, which stand right after one turn.
    MirrorsLockTest() : AtticLockTest("CQuestLogicObjectChapter3Mirrors")
    {
        for (const int number : {1, 2})
        {
            const std::string name = "mirror" + std::to_string(number);
            const auto mirror = hall.Object(name, {200 * number, 300, 200 * number + 40, 340});
            mirror.Set("Class", "CQuestMirrorObject").Set("MirrorAnswer", 1);
            lock.Set("CustomParamObj" + std::to_string(number), hall.Reference(name));
            for (const std::string position : {"1", "2", "3", "4"})
            {
                hall.Object(name + "_beam" + position, {0, 400, 40, 440}).Hidden().Inactive();
                mirror.Set("CustomParamObj" + position, hall.Reference(name + "_beam" + position));
            }
        }
    }
};

TEST_F(MirrorsLockTest, OnlyTheBeamOfTheLastPositionOutlastsQuickClicks)
{
    Open();
    const Engine::CPoint mirror = player.Aim("mirror1");
    player.frame = 1.0 / 100;
    for (int clicks = 0; clicks < 6; ++clicks)
        player.ClickAt(mirror);
    player.Wait(1);
    EXPECT_TRUE(player.Sees("mirror1_beam3"));
    for (const char* beam : {"mirror1_beam1", "mirror1_beam2", "mirror1_beam4", "mirror2_beam1"})
        EXPECT_FALSE(player.Sees(beam)) << beam;
}

TEST_F(MirrorsLockTest, TheLightMustPassEachMirrorInTurnAndTheChainOutlastsARestart)
{
    const auto turn = [&](const char* mirror, int times) {
        for (; times > 0; --times)
        {
            player.ClickAt(player.Aim(mirror));
            player.Wait(0.7);
        }
    };
    Open();
    turn("mirror2", 1);
    EXPECT_FALSE(player.Sees("mirror2_beam2")) << "The second mirror is still in the dark";
    turn("mirror2", 1);
    turn("mirror1", 1);
    EXPECT_TRUE(player.Sees("mirror2_beam3")) << "The first mirror passes the light on";
    EXPECT_FALSE(player.Sees("prize")) << "The second one has passed its position";

    Start();
    turn("mirror2", 3);
    SaveScreenshot("mirrors");
    EXPECT_TRUE(player.Sees("mirror2_beam2"));
    EXPECT_TRUE(player.Sees("prize"));
    player.ClickAt(player.OnScreen({420, 320}));
    player.Wait(0.7);
    EXPECT_TRUE(player.Sees("mirror2_beam2")) << "An open chain no longer turns";
}

TEST_F(MirrorsLockTest, ASkipOpensItWhereverTheMirrorsStand)
{
    Open();
    player.Click("cheat");
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(MirrorsLockTest, TheSkipButtonOpensItOnceCharged)
{
    AddSkipButton();
    Open();
    player.Click("mirror1");
    ExpectSkipToWaitForItsCharge();
}

TEST_F(MirrorsLockTest, ThePlaceOfAMirrorWithoutItsObjectStopsTheLightUntilASkip)
{
    hall.place.Layer("bg").Region("empty_stand").Box(600, 300, 40, 40);
    lock.Set("CustomParamObj2", hall.Reference("empty_stand"));
    lock.Set("CustomParamObj3", hall.Reference("mirror2"));
    Open();
    player.Click("mirror1");
    player.Wait(0.7);
    EXPECT_TRUE(player.Sees("mirror1_beam2"));
    player.Click("mirror2");
    player.Wait(0.7);
    EXPECT_FALSE(player.Sees("mirror2_beam2")) << "The light does not pass the empty stand";
    EXPECT_FALSE(player.Sees("prize"));

    player.Click("cheat");
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(MirrorsLockTest, AMirrorThatIsNoPictureHasOnePositionAndPassesTheLight)
{
    hall.place.Layer("bg").Region("plain_mirror").Box(600, 300, 40, 40);
    const auto plain = logic.Object({hall.Path(), "bg", {"plain_mirror"}});
    plain.Set("Class", "CQuestMirrorObject").Set("MirrorAnswer", 0);
    hall.Object("plain_beam", {0, 400, 40, 440}).Hidden().Inactive();
    plain.Set("CustomParamObj1", hall.Reference("plain_beam"));
    lock.Set("CustomParamObj2", hall.Reference("plain_mirror"));
    Open();
    player.Click("mirror1");
    player.Wait(0.7);
    EXPECT_TRUE(player.Sees("plain_beam")) << "Its one position stands right";
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(MirrorsLockTest, AMissingMirrorIsNamed)
{
    lock.Set("CustomParamObj3", hall.Reference("mirror3"));
    EXPECT_THAT([&] { Open(); }, ThrowsWith("'mirror3'"));
}

class PaintingLockTest : public AtticLockTest
{
protected:
    /// Four stencils, whose symbols want colour 2 on the left field and 4 on the right. Content can leave out one
    /// piece: "layer", "layer/object", "Symbol1/left.Color" for a property, or "skip.Class" for the button's class.
    explicit PaintingLockTest(std::string_view omitted = {})
        : AtticLockTest("CQuestLogicObjectChapter3Painting"), m_omitted(omitted)
    {
        if (Keeps("@Brush"))
            for (const char* name : {"Palette", "Palette2"})
                if (Keeps("@Brush/" + std::string(name)))
                    hall.place.Layer("@Brush").Sprite(name, hall.SpriteFile(), "white").Size(40, 40);
        if (Keeps("@colors"))
            hall.place.Layer("@colors");
        if (Keeps("skip.Class"))
            AddSkipButton();
        else
            hall.Object("skip", {800, 100, 860, 140});
        for (const int number : {1, 2, 3, 4})
        {
            const std::string symbol = "Symbol" + std::to_string(number);
            hall.Item("sign_" + std::to_string(number), {150 + 60 * number, 100, 190 + 60 * number, 140});
            if (Keeps("bg/" + symbol))
                hall.Item(symbol, {600, 300, 640, 340}).Hidden().Inactive();
        }
        if (!Keeps("@parts"))
            return;
        const auto parts = hall.place.Layer("@parts");
        if (Keeps("@parts/Drop"))
            parts.Region("Drop").Box(300, 300, 200, 200);
        for (const int color : {2, 4})
            parts.Region("pot" + std::to_string(color))
                .Box(static_cast<float>(kFirstPotLeft + kPotSpacing * color), kPotTop, kPotSize, kPotSize)
                .Property("CompositeColor", color);
        for (const int number : {1, 2, 3, 4})
        {
            const std::string symbol = "Symbol" + std::to_string(number);
            const auto fields = parts.Group(symbol);
            const auto left = fields.Region("left").Box(320, 320, 60, 60);
            if (Keeps(symbol + "/left.Color"))
                left.Property("Color", 2);
            fields.Region("right").Box(420, 320, 60, 60).Property("Color", 4);
        }
    }

    bool Keeps(std::string_view piece) const { return piece != m_omitted; }

    /// Without waiting: the symbol shows at once.
    void LayStencil(int number)
    {
        player.Hold("sign_" + std::to_string(number));
        player.ClickAt(player.OnScreen(kOnTheDrop));
    }

    /// Lays the stencil on the easel and paints its left and right fields from those pots.
    void PaintSymbol(int number, int leftPot, int rightPot)
    {
        LayStencil(number);
        for (const auto& [pot, field] : {std::pair{leftPot, kLeftField}, {rightPot, kRightField}})
        {
            ClickAt(PotOf(pot));
            ClickAt(field);
        }
    }

    /// The middle of the pot that holds this colour.
    static Engine::CPoint PotOf(int color)
    {
        return {kFirstPotLeft + kPotSpacing * color + kPotSize / 2, kPotTop + kPotSize / 2};
    }

    static constexpr int kFirstPotLeft = 250;
    static constexpr int kPotTop = 550;
    static constexpr int kPotSpacing = 30;
    static constexpr int kPotSize = 40;
    static constexpr Engine::CPoint kOnTheDrop{400, 450};
    static constexpr Engine::CPoint kLeftField{350, 350};
    static constexpr Engine::CPoint kRightField{450, 350};

private:
    std::string m_omitted;
};

TEST_F(PaintingLockTest, OpensOnceEachStencilIsPaintedInItsOwnColours)
{
    Open();
    for (const std::string number : {"1", "2", "3", "4"})
        player.Click("sign_" + number);
    PaintSymbol(1, 4, 2);
    player.Wait(1);
    EXPECT_FALSE(player.Carries("Symbol1")) << "The colours are swapped";
    EXPECT_TRUE(player.Carries("sign_1"));

    ClickAt(PotOf(2));
    ClickAt(kLeftField);
    ClickAt(PotOf(4));
    ClickAt(kRightField);
    player.Wait(1);
    EXPECT_TRUE(player.Carries("Symbol1"));
    EXPECT_FALSE(player.Carries("sign_1"));

    for (const int number : {2, 3})
    {
        PaintSymbol(number, 2, 4);
        player.Wait(1);
        player.Settle();
    }
    player.Hold("sign_4");
    ClickAt(kOnTheDrop);
    ClickAt(PotOf(2));
    ClickAt(kLeftField);
    ClickAt(PotOf(4));
    player.ClickAt(player.OnScreen(kRightField));
    // The last half takes its colour in 0.6 s, and the lock opens as the card is done, while it flies to the panel.
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 0.8));
    SaveScreenshot("painting");
}

// The stencils beside a card close up at its last stroke, while the eye is on the canvas, and stand still as the card
// dries and flies to the panel, where the player may be aiming at the next of them.
TEST_F(PaintingLockTest, TheStencilsCloseUpAtTheLastStrokeAndStandStillAsTheCardFlies)
{
    Open();
    for (const std::string number : {"1", "2", "3", "4"})
        player.Click("sign_" + number);
    player.Settle();
    const CInventoryPanel& panel = player.Chapter().GetInventoryPanel();
    const auto drawnAt = [&](std::string_view name) {
        return panel.GetCellPosition(panel.IndexOf(player.Object(name)));
    };
    const Engine::CVector2 gap = drawnAt("sign_1");

    LayStencil(1);
    ClickAt(PotOf(2));
    ClickAt(kLeftField);
    ClickAt(PotOf(4));
    player.ClickAt(player.OnScreen(kRightField));
    // The last half takes its colour in 0.6 s; until then the card stays on the canvas.
    player.Wait(0.45);
    ASSERT_FALSE(panel.Contains(player.Object("Symbol1")));
    EXPECT_FALSE(panel.Contains(player.Object("sign_1")));
    EXPECT_EQ(drawnAt("sign_2"), gap);
    player.Wait(2);
    EXPECT_TRUE(player.Carries("Symbol1"));
    EXPECT_EQ(drawnAt("sign_2"), gap);
}

// A half painted in its own colour takes down the words of the miss before it, which would read as its answer.
TEST_F(PaintingLockTest, ARightStrokeTakesDownTheWordsOfTheMissBefore)
{
    lock.Set("MissMessageTextID", "CHAPTER");
    Open();
    player.Click("sign_1");
    LayStencil(1);
    const CMessageLine& messages = player.Chapter().GetMessageLine();
    const Engine::CString words = player.Chapter().GetText("CHAPTER");
    ClickAt(PotOf(4));
    ClickAt(kLeftField);
    ASSERT_TRUE(messages.IsShowing(words.AsView()));
    ClickAt(PotOf(2));
    ClickAt(kLeftField);
    // Its fade-out takes a second.
    player.Wait(1.1);
    EXPECT_FALSE(messages.IsShowing(words.AsView()));
}

TEST_F(PaintingLockTest, ComingBackHandsTheStencilBackAndClearsItsFields)
{
    logic.Click(hall.Object("door", {900, 500, 960, 540})).MoveTo(chapter.AddRoom("attic", Paint::Blue).Block());
    Open();
    player.Click("sign_1");
    player.Hold("sign_1");
    ClickAt(kOnTheDrop);
    ClickAt(PotOf(2));
    ClickAt(kLeftField);
    player.Click("door");
    ASSERT_EQ(player.Location(), "attic");
    EXPECT_THROW(player.Hold("sign_1"), Engine::CException) << "The stencil still lies on the easel in the hall";
    player.TravelTo("hall");
    ASSERT_TRUE(player.Carries("sign_1"));

    player.Hold("sign_1");
    ClickAt(kOnTheDrop);
    ClickAt(PotOf(4));
    ClickAt(kRightField);
    player.Wait(1);
    EXPECT_FALSE(player.Carries("Symbol1")) << "The left field kept its paint";
    ClickAt(PotOf(2));
    ClickAt(kLeftField);
    player.Wait(1);
    EXPECT_TRUE(player.Carries("Symbol1"));
}

// A card counts as done at the stroke that gives its last half its colour: a stroke after it, while that half still
// dries, spoils nothing, and the card is finished though the player leaves before it has dried.
TEST_F(PaintingLockTest, ACardDoneAtItsLastStrokeTakesNoMorePaintAndIsKeptThoughThePlayerLeaves)
{
    logic.Click(hall.Object("door", {900, 500, 960, 540})).MoveTo(chapter.AddRoom("attic", Paint::Blue).Block());
    Open();
    for (const std::string number : {"1", "2"})
        player.Click("sign_" + number);
    // Up to its last stroke, which the next move follows at once.
    const auto paintAllButDry = [&](int number) {
        player.Hold("sign_" + std::to_string(number));
        ClickAt(kOnTheDrop);
        ClickAt(PotOf(2));
        ClickAt(kLeftField);
        ClickAt(PotOf(4));
        player.ClickAt(player.OnScreen(kRightField));
    };
    paintAllButDry(1);
    player.ClickAt(player.OnScreen(PotOf(2)));
    player.ClickAt(player.OnScreen(kRightField));
    player.Wait(1);
    EXPECT_TRUE(player.Carries("Symbol1")) << "A stroke on the done card spoiled it";

    paintAllButDry(2);
    player.Click("door");
    ASSERT_EQ(player.Location(), "attic");
    player.TravelTo("hall");
    player.Settle();
    EXPECT_TRUE(player.Carries("Symbol2")) << "The card left drying was handed back unfinished";
    EXPECT_FALSE(player.Carries("sign_2"));
}

/// What comes while a card dries.
struct DuringTheDry
{
    enum class Event
    {
        /// A save, and the game quit and loaded again.
        Restart,
        /// The map's save, after which the game goes on.
        Map,
        /// The next stencil laid on the easel.
        Stencil,
    };

    const char* name;
    int card;
    Event event;
};

std::ostream& operator<<(std::ostream& out, const DuringTheDry& during)
{
    return out << during.name;
}

struct DryingCardTest : PaintingLockTest, testing::WithParamInterface<DuringTheDry>
{
    static constexpr int kNoneLaid = 0;
};

// The card was done at its last stroke: whatever comes before it has dried, it is kept and counted once, and the next
// card starts with a clean brush.
TEST_P(DryingCardTest, IsKeptAndCountedOnceAndLeavesTheBrushClean)
{
    using Event = DuringTheDry::Event;
    const DuringTheDry& during = GetParam();
    Open();
    for (const std::string number : {"1", "2", "3", "4"})
        player.Click("sign_" + number);
    for (int number = 1; number < during.card; ++number)
    {
        LayStencil(number);
        player.Click("cheat");
    }
    LayStencil(during.card);
    player.Wait(0.7);
    ClickAt(PotOf(2));
    ClickAt(kLeftField);
    ClickAt(PotOf(4));
    player.ClickAt(player.OnScreen(kRightField));
    const int laid = during.event == Event::Stencil ? during.card + 1 : kNoneLaid;
    switch (during.event)
    {
    case Event::Restart:
        Start();
        break;
    case Event::Map: {
        // The last card's win is told, and the prize shown, in the record that the map's save takes.
        const Engine::Controls::CBaseControl& map = player.Chapter().GetHud().GetControl(HudControl::Map);
        player.ClickAt(Engine::CPoint::FromVector2(map.GetScreenRect().ToRectF().Center()));
        EXPECT_EQ(player.Sees("prize") && !player.Object("prize").fading, during.card == 4)
            << "The save came before the win was told";
        player.TravelTo("hall");
        break;
    }
    case Event::Stencil:
        LayStencil(laid);
        break;
    }
    player.Wait(1);
    player.Settle();
    const std::string card = std::to_string(during.card);
    EXPECT_TRUE(player.Carries("Symbol" + card)) << "The drying card was lost";
    EXPECT_FALSE(player.Carries("sign_" + card));

    for (int number = during.card + 1; number <= 4; ++number)
    {
        EXPECT_FALSE(player.Sees("prize")) << "The drying card was counted twice";
        if (number != laid)
            LayStencil(number);
        if (number == during.card + 1)
        {
            // The half that wants the last card's colour, with no pot clicked.
            ClickAt(kRightField);
            ClickAt(PotOf(2));
            ClickAt(kLeftField);
            player.Wait(1);
            EXPECT_FALSE(player.Carries("Symbol" + std::to_string(number))) << "The brush kept the last card's paint";
        }
        player.Click("cheat");
        player.Wait(1);
    }
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 5));
}

INSTANTIATE_TEST_SUITE_P(Easel, DryingCardTest,
                         testing::Values(DuringTheDry{"ARestartOnTheFirstCard", 1, DuringTheDry::Event::Restart},
                                         DuringTheDry{"ARestartOnTheLastCard", 4, DuringTheDry::Event::Restart},
                                         DuringTheDry{"TheMapOnTheFirstCard", 1, DuringTheDry::Event::Map},
                                         DuringTheDry{"TheMapOnTheLastCard", 4, DuringTheDry::Event::Map},
                                         DuringTheDry{"AnotherStencil", 1, DuringTheDry::Event::Stencil}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PaintingLockTest, ASkipFinishesOneSymbolAndTheFourthOpensItAtOnceThoughTheGameWasRestarted)
{
    Open();
    for (const std::string number : {"1", "2", "3", "4"})
    {
        if (number == "3")
            Start();
        player.Click("sign_" + number);
        player.Click("cheat");
        EXPECT_FALSE(player.Carries("Symbol" + number)) << "No stencil lies on the easel";
        player.Hold("sign_" + number);
        ClickAt({400, 400});
        game.Screenshot();
        EXPECT_FALSE(player.Sees("prize"));
        player.Click("cheat");
        EXPECT_TRUE(player.Carries("Symbol" + number));
    }
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 0.1));
}

// The first has long lain in the panel as the lock opens; the fourth is still on its way there.
TEST_F(PaintingLockTest, ASymbolThatTheStoryHidesLeavesTheInventoryThoughItIsStillFlying)
{
    lock.Hide(logic.Object(hall.Reference("Symbol1")));
    lock.Hide(logic.Object(hall.Reference("Symbol4")));
    Open();
    for (const std::string number : {"1", "2", "3", "4"})
    {
        player.Click("sign_" + number);
        player.Hold("sign_" + number);
        ClickAt({400, 400});
        player.Click("cheat");
    }
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 0.1));
    player.Wait(3);
    player.Settle();
    EXPECT_FALSE(player.Carries("Symbol1"));
    EXPECT_FALSE(player.Carries("Symbol4"));
    EXPECT_TRUE(player.Carries("Symbol2"));
}

TEST_F(PaintingLockTest, TheBrushTipHidesAtTheEdgeOfThePictureUntilTheLockIsWonAndThenStaysAsItWas)
{
    lock.Set("DontDestroyWhenDoneUntilExitFromLocation", true);
    hall.place.Layer("@colors").Region("vermilion").Box(0, 0, 4, 4).Property("Color", 2).Color({1, 0, 0, 1});
    // There the 40 pixels of the tip run past the picture's right edge; the brush ends 12 pixels to the left.
    constexpr Engine::CPoint kNearTheRightEdge{1000, 400};
    constexpr Engine::CPoint kUnderTheTip{1012, 425};
    const auto tipAtTheEdge = [&] {
        player.PointAt(player.OnScreen(kNearTheRightEdge));
        player.Wait(0.1);
        return ColorAt(kUnderTheTip);
    };

    Open();
    for (const std::string number : {"1", "2", "3", "4"})
        player.Click("sign_" + number);
    for (const int number : {1, 2, 3})
    {
        PaintSymbol(number, 2, 4);
        player.Wait(1);
        player.Settle();
    }
    player.Hold("sign_4");
    ClickAt(kOnTheDrop);
    ClickAt(PotOf(2));
    ASSERT_NE(tipAtTheEdge(), kRed);

    player.Click("cheat");
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 5));
    EXPECT_EQ(tipAtTheEdge(), kRed) << "The tip was shown when the lock was won";
}

TEST_F(PaintingLockTest, TheSkipButtonFinishesOneSymbolEachTimeItHasCharged)
{
    Open();
    for (const std::string number : {"1", "2"})
        player.Click("sign_" + number);
    WaitForTheSkipButtonToCharge();
    EXPECT_FALSE(player.Sees("skip")) << "No stencil lies on the easel";
    for (const std::string number : {"1", "2"})
    {
        player.Hold("sign_" + number);
        ClickAt(kOnTheDrop);
        player.Click("skip");
        player.Wait(1);
        EXPECT_FALSE(player.Carries("Symbol" + number)) << "The button has not charged since it was shown";
        WaitForTheSkipButtonToCharge();
        player.Click("skip");
        EXPECT_TRUE(player.WaitUntil([&] { return player.Carries("Symbol" + number); }, 2));
        EXPECT_FALSE(player.Sees("skip"));
    }
    player.Wait(4);
    EXPECT_FALSE(player.Sees("prize")) << "Two skips finish two symbols only";
}

TEST_F(PaintingLockTest, APlateCountsTheCardsFromTheMomentEachIsDoneAndOverARestart)
{
    constexpr Engine::CRect kPlate{560, 20, 680, 60};
    hall.place.Layer("bg").Region("count").Box(560, 20, 120, 40);
    lock.Set("CountTextID", "MINIGAME_PAIRS_COUNTER");
    // What the plate shows, with the brush kept away from it.
    const auto plate = [&] {
        player.PointAt(player.OnScreen(kLeftField));
        return ColorsIn(kPlate);
    };

    Open();
    for (const std::string number : {"1", "2", "3", "4"})
        player.Click("sign_" + number);
    const auto none = plate();
    EXPECT_TRUE(std::ranges::any_of(none, [](uint32_t pixel) { return (pixel & 0xff) > 200; }))
        << "The count is not written from the start";
    PaintSymbol(1, 2, 4);
    player.Wait(1);
    const auto one = plate();
    EXPECT_NE(one, none);

    player.Hold("sign_2");
    ClickAt(kOnTheDrop);
    ClickAt(PotOf(2));
    ClickAt(kLeftField);
    EXPECT_EQ(plate(), one) << "A painted field counts as a card";
    player.Click("cheat");
    player.Wait(1);
    const auto two = plate();
    EXPECT_NE(two, one) << "A skipped card is not counted";
    EXPECT_NE(two, none);

    Start();
    EXPECT_EQ(plate(), two);
}

TEST_F(PaintingLockTest, AStencilWithoutASymbolIsIgnored)
{
    hall.Item("sign_5", {450, 100, 490, 140});
    Open();
    player.Click("sign_5");
    player.Hold("sign_5");
    ClickAt(kOnTheDrop);
    EXPECT_TRUE(player.Carries("sign_5"));
    EXPECT_FALSE(player.Sees("skip")) << "No symbol is shown";
}

TEST_F(PaintingLockTest, OnlyTwoDifferentPotsWhoseIndexesMixGiveTheirMixture)
{
    // A fifth stencil wants the mixture 6 on both fields, and shows what each field was painted.
    const auto colors = hall.place.Layer("@colors");
    const auto addColor = [&](int index, const Engine::CColor& color) {
        colors.Region("color" + std::to_string(index)).Box(0, 0, 4, 4).Property("Color", index).Color(color);
    };
    addColor(3, {1, 0, 0, 1});
    addColor(4, {0, 0, 1, 1});
    addColor(6, {0, 1, 0, 1});
    addColor(7, {1, 1, 0, 1});
    const auto parts = hall.place.Layer("@parts");
    parts.Region("Palette").Box(600, 450, 80, 40);
    parts.Region("Glass").Box(700, 450, 40, 40);
    parts.Region("pot3").Box(750, 450, 40, 40).Property("CompositeColor", 3);
    const auto fields = parts.Group("Symbol5");
    fields.Sprite("left", hall.SpriteFile(), "white").Box(320, 320, 60, 60).Property("Color", 6);
    fields.Sprite("right", hall.SpriteFile(), "white").Box(420, 320, 60, 60).Property("Color", 6);
    hall.Item("sign_5", {450, 100, 490, 140});
    hall.Item("Symbol5", {600, 300, 640, 340}).Hidden().Inactive();

    constexpr Engine::CPoint kPalette{640, 470};
    constexpr Engine::CPoint kGlass{720, 470};
    // Clear of the brush, which hangs by the pointer on the right field.
    constexpr Engine::CPoint kLeftCorner{330, 330};
    const auto mixAndPaint = [&](int first, int second) {
        ClickAt(kGlass);
        for (const int pot : {first, second})
        {
            ClickAt(pot == 3 ? Engine::CPoint{770, 470} : PotOf(pot));
            ClickAt(kPalette);
        }
        ClickAt(kRightField);
        // Read while a colour that the field does not want still stands, before it runs off.
        player.ClickAt(player.OnScreen(kLeftField));
        player.PointAt(player.OnScreen(kRightField));
        player.Wait(0.7);
        return ColorAt(kLeftCorner);
    };

    Open();
    player.Click("sign_5");
    player.Hold("sign_5");
    ClickAt(kOnTheDrop);
    EXPECT_EQ(mixAndPaint(3, 4), kRed) << "3 and 4 do not mix: the brush keeps the first colour";
    EXPECT_EQ(mixAndPaint(3, 3), kRed) << "A colour does not mix with itself, though 3 and 3 make 6";
    EXPECT_FALSE(player.Carries("Symbol5"));
    mixAndPaint(4, 2);
    EXPECT_TRUE(player.Carries("Symbol5")) << "4 and 2 make 6";
}

/// A symbol whose left field wants red and whose right one blue, in colours that can be read off the screen.
class ColouredPaintingTest : public PaintingLockTest
{
protected:
    ColouredPaintingTest()
    {
        const auto colors = hall.place.Layer("@colors");
        colors.Region("color2").Box(0, 0, 4, 4).Property("Color", 2).Color({1, 0, 0, 1});
        colors.Region("color4").Box(0, 0, 4, 4).Property("Color", 4).Color({0, 0, 1, 1});
        const auto fields = hall.place.Layer("@parts").Group("Symbol5");
        fields.Sprite("left", hall.SpriteFile(), "white").Box(320, 320, 60, 60).Property("Color", 2);
        fields.Sprite("right", hall.SpriteFile(), "white").Box(420, 320, 60, 60).Property("Color", 4);
        hall.place.Layer("@parts").Region("Glass").Box(700, 450, 40, 40);
        hall.Item("sign_5", {450, 100, 490, 140});
        hall.Item("Symbol5", {600, 300, 640, 340}).Hidden().Inactive();
    }

    void LayStencil()
    {
        Open();
        player.Click("sign_5");
        player.Hold("sign_5");
        ClickAt(kOnTheDrop);
    }

    /// A stroke at once, the brush then taken clear of the field.
    void Paint(Engine::CPoint field)
    {
        player.ClickAt(player.OnScreen(field));
        player.PointAt(player.OnScreen({700, 200}));
    }

    static constexpr Engine::CPoint kLeftCorner{330, 330};
    static constexpr Engine::CPoint kRightCorner{430, 330};
    static constexpr Engine::CPoint kGlass{720, 470};
};

// A half painted in a colour that it does not want shows that colour a moment; then the paint runs off and leaves it
// bare, so that it never looks done. Painted again in its own colour, it keeps it.
TEST_F(ColouredPaintingTest, AWrongColourRunsOffAndLeavesTheHalfBare)
{
    LayStencil();
    ClickAt(PotOf(4));
    Paint(kLeftField);
    // Once the flush of the miss has gone, before the paint runs off.
    player.Wait(0.9);
    EXPECT_EQ(ColorAt(kLeftCorner), kBlue) << "The wrong colour is not shown";
    player.Wait(1);
    EXPECT_EQ(ColorAt(kLeftCorner), kWhite) << "The wrong colour stays";

    ClickAt(kRightField);
    ClickAt(PotOf(2));
    ClickAt(kLeftField);
    player.Wait(1);
    EXPECT_TRUE(player.Carries("Symbol5"));
}

// A stroke takes at once, while the half still changes colour too, and the new colour comes over the one shown.
TEST_F(ColouredPaintingTest, AStrokeOnAFadingHalfTakesFromTheColourShown)
{
    LayStencil();
    ClickAt(PotOf(4));
    ClickAt(kRightField);
    Paint(kLeftField);
    player.ClickAt(player.OnScreen(PotOf(2)));
    // Shown, left standing, and half run off.
    player.Wait(1.4);
    const uint32_t runningOff = ColorAt(kLeftCorner);
    ASSERT_FALSE(SameColor(runningOff, kBlue, 40) || SameColor(runningOff, kWhite, 40)) << runningOff;
    // In its own red, which no flush of a miss lays over.
    Paint(kLeftField);
    EXPECT_TRUE(SameColor(ColorAt(kLeftCorner), runningOff, 40)) << "went white first";
    player.Wait(1.5);
    EXPECT_TRUE(player.Carries("Symbol5")) << "the stroke in red went unseen";
}

/// The halves of the red and blue symbol, and what the brush can carry to them.
enum class Half
{
    Red,
    Blue,
};
constexpr int kRedPaint = 2;
constexpr int kBluePaint = 4;
/// The glass leaves the brush bare.
constexpr int kBareBrush = 0;

struct Dab
{
    int paint;
    Half half;
};

struct Stroke
{
    const char* name;
    std::optional<Dab> before;
    Dab stroke;
    bool miss;
};

std::ostream& operator<<(std::ostream& out, const Stroke& stroke)
{
    return out << stroke.name;
}

struct StrokeTest : ColouredPaintingTest, testing::WithParamInterface<Stroke>
{
    void Make(const Dab& dab)
    {
        ClickAt(dab.paint == kBareBrush ? kGlass : PotOf(dab.paint));
        Paint(dab.half == Half::Red ? kLeftField : kRightField);
    }
};

// A miss flushes the half red as it lands, in whatever colour, and says so, for the red paint would hide a flush alone.
// A right stroke does neither, nor does a bare brush that has nothing to wipe.
TEST_P(StrokeTest, FlushesTheHalfRedAndSaysSoOnlyForAMiss)
{
    const Stroke& stroke = GetParam();
    lock.Set("MissMessageTextID", "CHAPTER");
    LayStencil();
    if (stroke.before)
    {
        Make(*stroke.before);
        player.Wait(0.9);
    }
    Make(stroke.stroke);
    const uint32_t shown = ColorAt(stroke.stroke.half == Half::Red ? kLeftCorner : kRightCorner);
    // Red well above green and blue: neither white, nor blue, nor the first shade of a colour fading in.
    const int red = Engine::RedOf(shown);
    EXPECT_EQ(red > 200 && red - Engine::GreenOf(shown) > 60 && red - Engine::BlueOf(shown) > 60, stroke.miss)
        << std::hex << shown;
    EXPECT_EQ(player.Chapter().GetMessageLine().IsShowing(player.Chapter().GetText("CHAPTER").AsView()), stroke.miss);
}

INSTANTIATE_TEST_SUITE_P(
    Easel, StrokeTest,
    testing::Values(Stroke{"BlueOnTheRedHalf", {}, {kBluePaint, Half::Red}, true},
                    Stroke{"RedOnTheBlueHalf", {}, {kRedPaint, Half::Blue}, true},
                    Stroke{"RedOnTheRedHalf", {}, {kRedPaint, Half::Red}, false},
                    Stroke{"ABareBrushOnABareHalf", {}, {kBareBrush, Half::Red}, false},
                    Stroke{"ABareBrushOverTheRightColour", Dab{kRedPaint, Half::Red}, {kBareBrush, Half::Red}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(PaintingLockTest, ASymbolOfOnePartIsFinishedOnlyByASkip)
{
    hall.place.Layer("@parts").Group("Symbol5").Region("whole").Box(320, 320, 60, 60).Property("Color", 2);
    hall.Item("sign_5", {450, 100, 490, 140});
    hall.Item("Symbol5", {600, 300, 640, 340}).Hidden().Inactive();
    Open();
    player.Click("sign_5");
    player.Hold("sign_5");
    ClickAt(kOnTheDrop);
    ClickAt(PotOf(2));
    ClickAt(kLeftField);
    player.Wait(1);
    EXPECT_FALSE(player.Carries("Symbol5")) << "Its one part has its colour, yet painting finishes no such symbol";
    player.Click("cheat");
    EXPECT_TRUE(player.WaitUntil([&] { return player.Carries("Symbol5"); }, 2));
}

struct Fault
{
    const char* omitted;
    const char* complaint;
};

std::ostream& operator<<(std::ostream& out, const Fault& fault)
{
    return out << fault.omitted;
}

/// The brush and its tip are plain rectangles.
struct PaintingWithABareBrushTest : PaintingLockTest
{
    PaintingWithABareBrushTest() : PaintingLockTest("@Brush")
    {
        for (const char* name : {"Palette", "Palette2"})
            hall.place.Layer("@Brush").Region(name).Size(40, 40);
    }
};

TEST_F(PaintingWithABareBrushTest, PaintsAllTheSame)
{
    Open();
    player.Click("sign_1");
    PaintSymbol(1, 2, 4);
    player.Wait(1);
    EXPECT_TRUE(player.Carries("Symbol1"));
}

struct FaultyPaintingTest : PaintingLockTest, testing::WithParamInterface<Fault>
{
    FaultyPaintingTest() : PaintingLockTest(GetParam().omitted) {}
};

// Each fault shows where it is first needed: on opening, at the hint, on the drop or once the symbol is finished.
TEST_P(FaultyPaintingTest, IsRefusedByName)
{
    EXPECT_THAT(
        [&] {
            Open();
            player.Click("sign_1");
            player.Press(HudControl::Hint);
            player.Hold("sign_1");
            ClickAt(kOnTheDrop);
            player.Click("cheat");
        },
        ThrowsWith(GetParam().complaint));
}

INSTANTIATE_TEST_SUITE_P(Easel, FaultyPaintingTest,
                         testing::Values(Fault{"@Brush", "'@Brush'"}, Fault{"@Brush/Palette2", "'Palette2'"},
                                         Fault{"@colors", "'@colors'"}, Fault{"@parts", "'@parts'"},
                                         Fault{"@parts/Drop", "'Drop'"}, Fault{"skip.Class", "'skip'"},
                                         Fault{"Symbol1/left.Color", "'Color'"}, Fault{"bg/Symbol1", "'Symbol1'"}));

} // namespace

// Dust rubbed without the duster says what would lift it, whether the rub began on the picture or swept onto it from
// beside it; with the duster in hand it says nothing.
TEST_F(ErasingBoardTest, ARubWithoutTheDusterSaysWhatWouldLiftIt)
{
    Open();
    Engine::Controls::CBaseControl& line = player.Chapter().GetHud().GetControl(HudControl::MessageLine);
    const auto rubFrom = [&](int left) {
        line.SetControlText("");
        Rub(left, 700);
        return std::string(line.GetText().c_str());
    };
    const std::string told = player.Chapter().GetText("CHAPTER").c_str();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(rubFrom(300), told) << "Pressed on the dust";
    EXPECT_EQ(rubFrom(200), told) << "Swept onto the dust";

    player.Click("duster");
    player.Hold("duster");
    EXPECT_EQ(rubFrom(300), "") << "Rubbed with the duster";
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("prize"); }, 3));
}
