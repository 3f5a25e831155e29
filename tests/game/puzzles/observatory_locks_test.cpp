#include "engine/core/exception.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/part_game.h"
#include "game/interface/notebook_pages.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/walkthrough/chapter4.h"
#include "tests/support/walkthrough/circle_lock.h"
#include "tests/support/walkthrough/drawing_lock.h"

#include <gmock/gmock.h>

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
    EXPECT_EQ(Shown("light", 3), "") << "Letting go without a turn starts the dial over too";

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

using FaultyLockContentTest = ChapterTest;

TEST_F(FaultyLockContentTest, ACircleWithoutHoursIsRefused)
{
    hall.Object("disc", {0, 0, 50, 50}).Set("Class", "CQuestCircleObject").Set("CircleNumHours", 0);
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<Engine::CException>(HasSubstr("'disc'")));
}

TEST_F(FaultyLockContentTest, ABoardWithAShortFieldIsRefused)
{
    hall.Object("board", {0, 0, 50, 50}).Set("Class", "CQuestDrawingObject");
    hall.place.Layer("DrawField").Region("field");
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<Engine::CException>(HasSubstr("'DrawField'")));
}

} // namespace
