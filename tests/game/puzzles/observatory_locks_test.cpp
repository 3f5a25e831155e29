#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/core/stream.h"
#include "engine/graphics/graphics.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/interface/notebook_pages.h"
#include "game/objects/quest_logic_object.h"
#include "game/puzzles/quest_circle_object.h"
#include "sdk/logic/logic_block.h"
#include "sdk/place/place_object_node.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/walkthrough/chapter4.h"
#include "tests/support/walkthrough/circle_lock.h"
#include "tests/support/walkthrough/drawing_lock.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace
{

class ObservatoryLockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Start();
        ReachCircleLock(moves);
    }

    void Start()
    {
        game.Start("move_to_game='1' move_to_game_chapter='2'");
        player.Settle();
    }

    /// The numbers of the objects of that name that can be seen.
    std::string Shown(const std::string& name, int count) const
    {
        std::string shown;
        for (int number = 1; number <= count; ++number)
            shown += player.Sees(name + std::to_string(number)) ? std::to_string(number) : "";
        return shown;
    }

    bool IsChalked(Engine::CPoint point)
    {
        const Engine::CPoint pixel = player.OnScreen(point);
        return (game.Screenshot().At(pixel.x, pixel.y) & 0xff) > 150;
    }

    GameRunner game;
    Player player{game};
    Moves moves{player, {}};
};

TEST_F(ObservatoryLockTest, TheDialAndItsLightsKeepInStepThroughMissesAndRestarts)
{
    SetDial(player, 3);
    EXPECT_EQ(Shown("light", 3), "1");
    SetDial(player, 3);
    EXPECT_EQ(Shown("light", 3), "");
    SetDial(player, 6);
    EXPECT_EQ(Shown("light", 3), "") << "Letting go at the sign it stood at starts the dial over too";

    SetDial(player, 3);
    TurnDial(player, 0);
    Start();
    EXPECT_EQ(Shown("light", 3), "") << "A miss was still snapping";

    SetDial(player, 3);
    TurnDial(player, 6);
    Start();
    EXPECT_EQ(Shown("light", 3), "12") << "A match was still snapping";
    SetDial(player, 1);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("doorway"); }));
}

// A click on the dial, though the hand trembles a pixel or two, is no try: it neither puts the lit sign out nor counts
// towards the notebook. On the rosette a pixel is a wide angle.
TEST_F(ObservatoryLockTest, AClickOnTheDialIsNoTry)
{
    SetDial(player, 3);
    ASSERT_EQ(Shown("light", 3), "1");
    const CQuestLogicObject& lock = *player.Chapter().GetCurrentLocation()->GetLogicObject();
    const Engine::CString missed =
        player.Chapter().GetText(lock.GetBlock().GetProperties().GetString("MissMessageTextID"));
    const CPlaceObjectNode& dial = player.Object("dial").GetPlaceObject();
    const auto fromCenter = [&](float reach) {
        return player.OnScreen(Engine::CPoint::FromVector2(
            dial.GetBounds().Center() + Engine::CVector2(reach, 0).Rotated(dial.GetTransform().angle)));
    };
    const struct
    {
        const char* what;
        Engine::CPoint at;
        /// Where the pointer has gone from there by the release.
        Engine::CPoint tremble;
        bool busy;
    } kCases[] = {
        {"on the rosette", fromCenter(0), {}, false},
        {"on the rim", fromCenter(120), {}, false},
        {"on the rosette, a pixel down at the release", fromCenter(0), {0, 1}, false},
        {"on the rosette, two pixels left in one long frame", fromCenter(0), {-2, 0}, true},
    };
    for (const auto& row : kCases)
    {
        SCOPED_TRACE(row.what);
        player.atOnce = row.busy;
        player.frame = row.busy ? 1.0 / 3 : 1.0 / 30;
        player.PointAt(row.at);
        player.PressButton();
        player.PointAt(row.at + row.tremble);
        player.ReleaseButton();
        player.Wait(0.3);
        player.Settle();
        EXPECT_EQ(Shown("light", 3), "1");
        EXPECT_FALSE(player.Chapter().GetMessageLine().IsShowing(missed.AsView()));
    }
    EXPECT_FALSE(player.Chapter().GetBooks().GetNotebookDialog());
    player.atOnce = false;
    player.frame = 1.0 / 30;
    SetDial(player, 6);
    EXPECT_EQ(Shown("light", 3), "12");
    SetDial(player, 1);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("doorway"); }));
}

// The dial reads its own presses, yet by the room's rule: a press made while the summit still shows plainly through the
// fade into the close-up, or read in a frame that outlasts the fade, takes no hold of it, and letting go is no miss
// that puts its lit sign out. Once there, a turn goes on from that sign.
TEST_F(ObservatoryLockTest, APressOverTheFadeIntoTheCloseUpLeavesTheDialAndItsLight)
{
    SetDial(player, 3);
    ASSERT_EQ(Shown("light", 3), "1");
    const CPlaceObjectNode& dial = player.Object("dial").GetPlaceObject();
    const Engine::CPoint onDial = player.OnScreen(Engine::CPoint::FromVector2(
        dial.GetBounds().Center() + Engine::CVector2(120, 0).Rotated(dial.GetTransform().angle)));
    const CLocationChange& change = player.Chapter().GetLocationChange();
    for (const double frame : {0.0, 2.0})
    {
        SCOPED_TRACE(frame > 0 ? "in a frame that outlasts the fade" : "in short frames");
        player.TravelTo("summit");
        player.Settle();
        ASSERT_EQ(player.Location(), "summit");
        player.ClickAt(player.Aim("door"));
        ASSERT_TRUE(player.WaitUntil([&] { return change.IsLocationTransitionRunning() && change.GetFade() < 0.6f; }));
        player.PointAt(onDial);
        game.Events().PressButton();
        game.Tick(frame > 0 ? frame : player.frame);
        player.ReleaseButton();
        player.Settle();
        ASSERT_EQ(player.Location(), "lock");
        EXPECT_EQ(Shown("light", 3), "1");
    }
    SetDial(player, 6);
    EXPECT_EQ(Shown("light", 3), "12");
}

// A player in slow frames clicks the summit's door and at once presses on the dial and drags it: the press waits in
// the mouse's queue behind the door's press and release, and is read only once the close-up shows alone. It was made
// over the summit, so it takes no hold of the dial, however many frames it waited. Turns made over the close-up, each
// queued behind the one before, are the dial's, and solve it.
TEST_F(ObservatoryLockTest, APressQueuedBehindTheDoorsClickIsJudgedByTheSummitItWasMadeOver)
{
    SetDial(player, 3);
    ASSERT_EQ(Shown("light", 3), "1");
    const CPlaceObjectNode& dial = player.Object("dial").GetPlaceObject();
    const auto onDial = [&](int hour) {
        constexpr float kHour = std::numbers::pi_v<float> / 4;
        constexpr float kShortOfTheHour = 0.15f;
        const float angle = static_cast<float>(hour) * kHour - kShortOfTheHour;
        return player.OnScreen(
            Engine::CPoint::FromVector2(dial.GetBounds().Center() + Engine::CVector2(120, 0).Rotated(angle)));
    };
    // All before the game's next frame, as a busy game gets them.
    const auto moveTo = [&](Engine::CPoint point) {
        const Engine::CPoint client = game.App().GetGraphics().GameToScreen(point);
        game.Events().MoveMouse(client.x, client.y);
    };
    const auto queueTurn = [&](int from, int to) {
        moveTo(onDial(from));
        game.Events().PressButton();
        moveTo(onDial(to));
        game.Events().ReleaseButton();
    };
    const auto readAll = [&](double frame) {
        for (int each = 0; each < 12; ++each)
            game.Tick(frame);
        player.Settle();
    };
    const struct
    {
        const char* frames;
        double frame;
        int doorClicks;
    } cases[] = {
        {"two a second", 0.5, 1},
        {"two a second, behind two clicks on the door", 0.5, 2},
        {"short", 1.0 / 30, 1},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.frames);
        player.TravelTo("summit");
        player.Settle();
        ASSERT_EQ(player.Location(), "summit");
        const Engine::CPoint door = player.Aim("door");
        for (int click = 0; click < each.doorClicks; ++click)
        {
            moveTo(door);
            game.Events().PressButton();
            game.Events().ReleaseButton();
        }
        queueTurn(3, 6);
        readAll(each.frame);
        ASSERT_EQ(player.Location(), "lock");
        EXPECT_EQ(Shown("light", 3), "1");
    }

    queueTurn(3, 6);
    queueTurn(6, 1);
    readAll(0.5);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("doorway"); }));
}

TEST_F(ObservatoryLockTest, ThreeMissesOpenTheNotebookAndTheSkipWaitsForItsCharge)
{
    player.Click("skip");
    for (const int hour : {3, 2, 4})
        SetDial(player, hour);
    EXPECT_FALSE(player.Chapter().GetBooks().GetNotebookDialog());
    SetDial(player, 5);
    EXPECT_TRUE(player.Chapter().GetBooks().GetNotebookDialog());
    NoteBookPages& notebook = player.Chapter().GetBooks().GetNoteBookPages();
    EXPECT_EQ(notebook.GetCurrentPageIndex(), 0);
    const NoteBookPage& page = *notebook.GetPage(0);
    EXPECT_TRUE(page.IsSheetShown(page.FindEntry("chapter4_verse")));

    Start();
    game.Run(120, 0.2);
    player.Click("skip");
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("doorway"); }));
}

TEST_F(ObservatoryLockTest, AGameSavedWithMoreMissesOpensTheNotebookAtTheNextMiss)
{
    SetDial(player, 3); // The first turn after the walk here starts the misses over, so it comes first.
    // Elapsed seconds, no lamp lit, seven misses.
    const std::vector<uint8_t> record = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0};
    Engine::CMemoryStream stream(record);
    Engine::CArchive archive(stream, Engine::CArchive::Mode::Read);
    player.Chapter().GetCurrentLocation()->GetLogicObject()->Serialize(archive);
    SetDial(player, 2);
    EXPECT_TRUE(player.Chapter().GetBooks().GetNotebookDialog());
}

TEST_F(ObservatoryLockTest, TheHintButtonOpensTheNotebookAtTheVerse)
{
    player.Press(HudControl::Hint);
    ASSERT_TRUE(player.Chapter().GetBooks().GetNotebookDialog());
    NoteBookPages& notebook = player.Chapter().GetBooks().GetNoteBookPages();
    EXPECT_EQ(notebook.GetCurrentPageIndex(), 0);
    const NoteBookPage& page = *notebook.GetPage(0);
    EXPECT_TRUE(page.IsSheetShown(page.FindEntry("chapter4_verse")));
    EXPECT_FALSE(player.Sees("doorway"));
}

// As xdotool drags in a busy game: each drag's changes come between two frames, and the frames are long.
TEST_F(ObservatoryLockTest, TheDialOpensWithEachDragWithinOneLongFrame)
{
    player.atOnce = true;
    player.frame = 1.0 / 3;
    SolveCircleLock(player);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("doorway"); }));
}

// On a busy machine the pointer is read once a long frame: a stroke may be known only at its corners, the first of
// them where the button went down. The chalk still joins them, and the sign is still known.
TEST_F(ObservatoryLockTest, TheSlateDrawsAndKnowsASignOfWhichEachFrameSawOnlyACorner)
{
    SolveCircleLock(player);
    ReachDrawingLock(moves);
    player.frame = 1.0 / 3;
    DrawSign(player, 0, 240, 1);
    DrawSign(player, 1, 240, 1);

    TraceSign(player, 2, 240, 1);
    if (const char* folder = std::getenv("DUSK_SCREENSHOTS"))
        game.SaveScreenshot(std::string(folder) + "/z-by-its-corners.png");
    const struct
    {
        Engine::CVector2 point;
        bool chalked;
    } kZ[] = {{{4, 0}, true}, {{52, 2.5f}, true}, {{50, 48}, true}, {{48, 98}, true}, {{50, 25}, false}};
    for (const auto& [point, chalked] : kZ)
        EXPECT_EQ(IsChalked(OnSign(player, point)), chalked) << point.x << ", " << point.y;
    game.ReleaseButton();
    player.Settle();
    EXPECT_EQ(Shown("emblem", 6), "123");
}

TEST_F(ObservatoryLockTest, TheSlateWaitsForTheSkipToChargeThenOpens)
{
    SolveCircleLock(player);
    ReachDrawingLock(moves);
    player.Click("skip");
    player.Wait(2);
    EXPECT_FALSE(player.Sees("recess"));
    game.Run(120, 0.2);
    player.Click("skip");
    EXPECT_TRUE(player.WaitUntil([&] { return player.Sees("recess"); }));
    EXPECT_EQ(Shown("emblem", 6), "") << "The skip opens it without drawing the signs";
}

// A miss that the dial or the slate said does not stand over the move that the lock then takes, which it would read
// as failing too; a remark that came between stays for as long as its words take to read.
TEST_F(ObservatoryLockTest, ARightMoveTakesDownTheMissThatTheLockSaidButNoLaterRemark)
{
    const CMessageLine& messages = player.Chapter().GetMessageLine();
    // Long enough to outlast the move.
    constexpr const char* kSince = "The pictures are whole again, and a prism drops out from behind them.";
    const auto leaveTheDialForTheSlate = [&] {
        SetDial(player, 6);
        SetDial(player, 1);
        ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("doorway"); }));
        ReachDrawingLock(moves);
    };
    const struct
    {
        const char* what;
        std::function<void()> before;
        std::function<void()> miss;
        std::function<void()> right;
        /// Said between the two, or nothing.
        const char* since;
    } kCases[] = {
        {"the dial's first sign", {}, [&] { SetDial(player, 6); }, [&] { SetDial(player, 3); }, nullptr},
        {"the dial's first sign again", {}, [&] { SetDial(player, 1); }, [&] { SetDial(player, 3); }, kSince},
        {"the slate's first sign", leaveTheDialForTheSlate, [&] { DrawSign(player, 1); }, [&] { DrawSign(player, 0); },
         nullptr},
        {"the slate's second sign", {}, [&] { DrawSign(player, 0); }, [&] { DrawSign(player, 1, 240, 8); }, kSince},
        {"the slate's last sign, which wins it",
         [&] {
             for (const int sign : {2, 3, 4})
                 DrawSign(player, sign);
         },
         [&] { DrawSign(player, 0); }, [&] { DrawSign(player, 5); }, nullptr},
    };
    for (const auto& row : kCases)
    {
        SCOPED_TRACE(row.what);
        if (row.before)
            row.before();
        const CQuestLogicObject& lock = *player.Chapter().GetCurrentLocation()->GetLogicObject();
        const Engine::CString missed =
            player.Chapter().GetText(lock.GetBlock().GetProperties().GetString("MissMessageTextID"));
        row.miss();
        ASSERT_TRUE(messages.IsShowing(missed.AsView()));
        if (row.since)
            player.Chapter().GetMessageLine().ShowMessage(row.since);
        row.right();
        // Its fade-out takes a second.
        player.Wait(1.1);
        EXPECT_FALSE(messages.IsShowing(missed.AsView()));
        if (row.since)
        {
            EXPECT_TRUE(messages.IsShowing(row.since));
        }
    }
}

TEST_F(ObservatoryLockTest, TheSlateKeepsAStrokeAndTakesItsSignsInOrderOverARestart)
{
    SolveCircleLock(player);
    ReachDrawingLock(moves);
    for (const int wrongSign : {1, 2, 3, 4, 5})
        DrawSign(player, wrongSign);
    EXPECT_EQ(Shown("emblem", 6), "");
    DrawSign(player, 0, 90);
    DrawSign(player, 1, 320);

    // The chalk outlasts its particles.
    constexpr Engine::CPoint kOnTheBolt{520, 310};
    TraceSign(player, 2);
    if (const char* folder = std::getenv("DUSK_SCREENSHOTS"))
        game.SaveScreenshot(std::string(folder) + "/chalk.png");
    EXPECT_TRUE(IsChalked(kOnTheBolt));
    player.Wait(8);
    EXPECT_TRUE(IsChalked(kOnTheBolt));
    EXPECT_FALSE(IsChalked({420, 310}));
    game.ReleaseButton();
    player.Settle();
    EXPECT_FALSE(IsChalked(kOnTheBolt));

    Start();
    EXPECT_EQ(Shown("emblem", 6), "123");
    EXPECT_EQ(Shown("sample", 6), "4");
    SolveDrawingLock(player, 3);
    EXPECT_TRUE(player.WaitUntil([&] { return player.Carries("lens"); }));
}

struct DrawnW
{
    const char* what;
    /// In a square of 100, as TraceStroke takes them.
    std::vector<Engine::CVector2> corners;
    /// The emblems lit after it.
    const char* lit;
};

void PrintTo(const DrawnW& stroke, std::ostream* out)
{
    *out << stroke.what;
}

class SlateWTest : public ObservatoryLockTest, public testing::WithParamInterface<DrawnW>
{
};

// The card's W dips in the middle to a third of its height, but a W copied by hand as often rises there to the top, and
// the hand that copies it sets its feet wider or narrower and starts at either side.
TEST_P(SlateWTest, TheSlateTakesTheWAsPlayersCopyItAndNoOtherShape)
{
    SolveCircleLock(player);
    ReachDrawingLock(moves);
    for (const int sign : {0, 1, 2})
        DrawSign(player, sign);
    TraceStroke(player, GetParam().corners);
    game.ReleaseButton();
    player.Settle();
    EXPECT_EQ(Shown("emblem", 6), GetParam().lit);
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, SlateWTest,
    testing::Values(
        DrawnW{"as the card has it", {{0, 0}, {25, 100}, {50, 30}, {75, 100}, {100, 0}}, "1234"},
        DrawnW{"its middle dipping low", {{0, 0}, {25, 100}, {50, 45}, {75, 100}, {100, 0}}, "1234"},
        DrawnW{"its middle as high as its sides", {{0, 0}, {25, 100}, {50, 0}, {75, 100}, {100, 0}}, "1234"},
        DrawnW{"its middle near the top, its feet apart, from the left",
               {{0, 0}, {14, 100}, {43, 8}, {70, 100}, {100, 0}},
               "1234"},
        DrawnW{"wide and uneven, from the right", {{130, 0}, {95, 96}, {50, 12}, {-5, 100}, {-30, 5}}, "1234"},
        DrawnW{"its feet close together", {{0, 0}, {35, 100}, {50, 10}, {65, 100}, {100, 0}}, "1234"},
        DrawnW{"an M", {{0, 100}, {25, 0}, {50, 70}, {75, 0}, {100, 100}}, "123"},
        DrawnW{"a V", {{0, 0}, {50, 100}, {100, 0}}, "123"}));

using FaultyLockContentTest = ChapterTest;

TEST_F(FaultyLockContentTest, ACircleWithoutHoursIsRefused)
{
    hall.Object("disc", {0, 0, 50, 50}).Set("Class", "CQuestCircleObject").Set("CircleNumHours", 0);
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<Engine::CException>(HasSubstr("'disc'")));
}

/// A dial of eight hours turned to its second, whatever its block says of the others.
class CircleContentTest : public ChapterTest, public testing::WithParamInterface<int>
{
protected:
    CircleContentTest()
    {
        hall.Object("dial", {300, 150, 600, 450})
            .Set("Class", "CQuestCircleObject")
            .Set("CircleNumHours", GetParam())
            .Set("StartHour", 9);
        hall.place.Object("dial").Mask({{300, 150}, {600, 150}, {600, 450}, {300, 450}});
    }

    /// The test chapter lacks the dial's sound, so another stands in under its name.
    void AlterPackage(AlteredPackage& package) override
    {
        FileBytes& sounds = package.files.at("xml/sound.xml");
        std::string text(sounds.begin(), sounds.end());
        const std::string from = "<sample id=\"ratchet\" file=\"chapter3/";
        text.replace(text.find(from), from.size(), "<sample id=\"temple_safe\" file=\"chapter3/");
        sounds.assign(text.begin(), text.end());
    }
};

TEST_P(CircleContentTest, ADialWithoutAnswersTurnsFromAnyHourAndStaysInPlay)
{
    Start();
    player.Wait(6); // It swings round to its first hour.
    auto& dial = dynamic_cast<CQuestCircleObject&>(player.Object("dial"));
    SetDial(player, 2);
    const double turn = dial.GetPlaceObject().GetTransform().angle;
    EXPECT_NEAR(std::remainder(turn - std::numbers::pi / 2, 2 * std::numbers::pi), 0, 0.2) << "It has not turned";
    EXPECT_TRUE(dial.enabled) << "A dial with no answer to meet has met them all";
    SetDial(player, 5);
    EXPECT_TRUE(dial.enabled);
    EXPECT_EQ(dial.GetProgress(), 0);
}

TEST_P(CircleContentTest, ADialLoadedFarPastItsLastHourCanBeLetGo)
{
    Start();
    player.Wait(6);
    auto& dial = dynamic_cast<CQuestCircleObject&>(player.Object("dial"));
    Engine::CMemoryStream written;
    {
        Engine::CArchive archive(written, Engine::CArchive::Mode::Write);
        dial.Serialize(archive);
    }
    std::vector<uint8_t> record = written.CopyBytes();
    // The hour comes before the progress and the matched byte, at the end of the record.
    constexpr int32_t kFarHour = 1 << 30;
    std::memcpy(record.data() + record.size() - 9, &kFarHour, sizeof kFarHour);
    Engine::CMemoryStream stream(record);
    Engine::CArchive archive(stream, Engine::CArchive::Mode::Read);
    dial.Serialize(archive);
    ASSERT_GT(dial.GetPlaceObject().GetTransform().angle, 1e6f) << "The record was not read as written";
    SetDial(player, 2); // Letting go must come back, wherever the dial was left.
    EXPECT_TRUE(dial.enabled);
}

// Eight hours as the dial is drawn, and more than any dial of the game has.
INSTANTIATE_TEST_SUITE_P(HourCounts, CircleContentTest, testing::Values(8, 5000));

TEST_F(FaultyLockContentTest, ABoardWithAShortFieldIsRefused)
{
    hall.Object("board", {0, 0, 50, 50}).Set("Class", "CQuestDrawingObject");
    hall.place.Layer("DrawField").Region("field");
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<Engine::CException>(HasSubstr("'DrawField'")));
}

} // namespace
