#include "tests/support/walkthrough/map_lock.h"

#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/matchers.h"

using namespace Testing;

namespace
{

class MapLockTest : public ChapterTest
{
protected:
    MapLockTest()
    {
        hall.place.Layer("@field").Region("field").Box(300, 200, 420, 300);
        hall.place.Layer("@field").Region("cub");
        lock.Show(hall.Object("prize", {100, 100, 140, 140}).Hidden());
        logic.Click(hall.Object("start", {500, 100, 560, 140})).Trigger(lock);
    }

    void Open()
    {
        hall.place.Layer("bg").Region("cliprect").Box(300, 200, 420, 300);
        Start();
        player.Click("start");
    }

    /// Whether the lock has opened two seconds after the clicks.
    bool Try(std::initializer_list<int> cells)
    {
        for (const int cell : cells)
            ClickMapCell(player, cell);
        player.Wait(2);
        return player.Sees("prize");
    }

    Authoring::CLogicNode lock = logic.Lock("lock", "CQuestLogicObjectChapter5MapLock", hall.Path());
};

TEST_F(MapLockTest, OnlyTheThreeCellsInAnUnbrokenOrderOpenIt)
{
    Open();
    EXPECT_FALSE(Try({30, 18, 6}));
    EXPECT_FALSE(Try({6, 6}));
    EXPECT_FALSE(Try({18, 30})) << "The repeated cell has put the first one out";
    EXPECT_FALSE(Try({7, 6, 18, 30})) << "Clicks are ignored while a wrong one is shown";

    EXPECT_FALSE(Try({6, 18}));
    Start();
    EXPECT_FALSE(Try({30})) << "A loaded game begins again";
    player.frame = 1.0 / 3;
    EXPECT_TRUE(Try({6, 18, 30}));
}

TEST_F(MapLockTest, TakesNoAnswerBeforeItIsEnabled)
{
    lock.Disabled();
    Open();
    EXPECT_FALSE(Try({6, 18, 30}));
}

// The square under the pointer is outlined only while the chart takes squares: outlined before, it would pass for a
// right move.
TEST_F(MapLockTest, OutlinesTheSquareUnderThePointer)
{
    Open();
    PointAtMapCell(player, 6);
    player.Wait(1);
    EXPECT_TRUE(IsMapCellOutlined(player, 6));
}

TEST_F(MapLockTest, OutlinesNoSquareBeforeItIsEnabled)
{
    lock.Disabled();
    Open();
    PointAtMapCell(player, 6);
    player.Wait(1);
    EXPECT_FALSE(IsMapCellOutlined(player, 6));
}

TEST_F(MapLockTest, OutlinesNoSquareWhileAWrongChoiceIsShown)
{
    Open();
    ClickMapCell(player, 6);
    ClickMapCell(player, 7);
    player.Wait(0.6);
    EXPECT_FALSE(IsMapCellOutlined(player, 7)) << "The pointer still rests on the wrong square";
    player.Wait(1);
    EXPECT_TRUE(IsMapCellOutlined(player, 7)) << "The chart takes squares again";
}

TEST_F(MapLockTest, OutlinesNoSquareOnceTheCourseIsWhole)
{
    Open();
    for (const int cell : {6, 18, 30})
        ClickMapCell(player, cell);
    player.Wait(0.4);
    EXPECT_FALSE(IsMapCellOutlined(player, 30)) << "The pointer still rests on the last square";
}

TEST_F(MapLockTest, TheHintButtonOpensTheNotebook)
{
    Open();
    player.Press(HudControl::Hint);
    EXPECT_TRUE(player.Chapter().GetBooks().GetNotebookDialog());
    EXPECT_FALSE(player.Sees("prize"));
}

TEST_F(MapLockTest, TheHintButtonFindsNothingBeforeItIsEnabled)
{
    lock.Disabled();
    Open();
    player.Press(HudControl::Hint);
    EXPECT_FALSE(player.Chapter().GetBooks().GetNotebookDialog());
    EXPECT_TRUE(player.Chapter().GetNotices().GetNothingToDoDialog());
}

TEST_F(MapLockTest, ASkipOpensItEvenBeforeItIsEnabled)
{
    lock.Disabled();
    logic.Click(hall.Object("skip", {800, 100, 860, 140})).Trigger(lock, LogicSDK::ConnectorFlag::Deactivate);
    Open();
    player.Click("skip");
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(MapLockTest, TheSkipButtonOpensItOnceCharged)
{
    logic.Click(hall.Object("skip", {800, 100, 860, 140}).Set("Class", "CQuestSkipButtonObject")).Deactivate(lock);
    Open();
    ClickMapCell(player, 6);
    ExpectSkipToWaitForItsCharge();
}

TEST_F(MapLockTest, AMissingObjectIsNamed)
{
    Start();
    EXPECT_THAT([&] { player.Click("start"); }, ThrowsWith("cliprect"));
}

} // namespace
