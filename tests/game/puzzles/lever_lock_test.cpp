#include "game/puzzles/lever_lock.h"

#include "engine/core/archive.h"
#include "engine/core/stream.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/interface/book_dlg.h"
#include "game/puzzles/quest_lever_object.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/matchers.h"
#include "tests/support/walkthrough/lever_lock.h"

using namespace Testing;

namespace
{

class LeverLockTest : public ChapterTest
{
protected:
    /// Four levers with stops at y = 300, 400 and 500, none at its answer.
    LeverLockTest()
    {
        for (const auto& [number, stop] : {std::pair{1, 2}, {2, 1}, {3, 2}, {4, 0}})
        {
            const std::string name = "lever" + std::to_string(number);
            AddLever(name, 100 + 150 * number, 200).Set("SliderCurrentHour", stop);
            lock.Set("CustomParamObj" + std::to_string(number), hall.Reference(name));
        }
        for (const auto& [name, property] : {std::pair{"dial1", "CustomParamObj5"}, {"dial2", "CustomParamObj6"}})
        {
            hall.Object(name, {900, 100, 1000, 200});
            lock.Set(property, hall.Reference(name));
        }
        lock.Set("ActivePageName", "weave").Show(hall.Object("prize", {100, 100, 140, 140}).Hidden());
        logic.Click(hall.Object("start", {500, 100, 560, 140})).Trigger(lock);
    }

    Authoring::CLogicNode AddLever(const std::string& name, int x, int length)
    {
        const auto lever = hall.Object(name, {x - 20, 300, x + 20, 500});
        const Engine::CVector2 top(static_cast<float>(x), 300);
        hall.place.Object(name)
            .ControlPoint("a", top + Engine::CVector2(0, static_cast<float>(length)))
            .ControlPoint("b", top);
        return lever.Set("Class", "CQuestLeverObject")
            .Set("SliderNumHours", 3)
            .Set("SliderWidth", 40)
            .Set("SliderHeight", 200);
    }

    int StopOf(std::string_view name) const
    {
        return dynamic_cast<CQuestLeverObject&>(player.Object(name)).GetStopIndex();
    }

    float Needle(size_t pair) const
    {
        return dynamic_cast<CQuestLogicObjectChapter5LeverLock&>(
                   *player.Chapter().GetCurrentLocation()->GetLogicObject())
            .GetNeedleValue(pair);
    }

    Authoring::CLogicNode lock = logic.Lock("lock", "CQuestLogicObjectChapter5LeverLock", hall.Path());
};

TEST_F(LeverLockTest, APairLocksAtItsNumberAndBothOpenTheLockEvenOverARestart)
{
    Start();
    player.Click("start");
    EXPECT_EQ(Needle(0), 0.5f);
    MoveLever(player, "lever1", 0);
    MoveLever(player, "lever3", 0);
    EXPECT_EQ(Needle(0), 4);
    EXPECT_EQ(Needle(1), 2);

    MoveLever(player, "lever1", 1);
    MoveLever(player, "lever2", 2);
    EXPECT_EQ(Needle(0), 3);
    EXPECT_FALSE(player.Sees("prize"));

    Start();
    MoveLever(player, "lever1", 0);
    EXPECT_EQ(StopOf("lever1"), 1);
    MoveLever(player, "lever4", 1);
    EXPECT_TRUE(player.Sees("prize"));
}

// As xdotool drags in a busy game: each drag's changes come between two frames, and the frames are long.
TEST_F(LeverLockTest, OpensWithEachDragWithinOneLongFrame)
{
    Start();
    player.Click("start");
    player.atOnce = true;
    player.frame = 1.0 / 3;
    SolveLevers(player);
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(LeverLockTest, TheNeedleFollowsAHeldLeverWhichGlidesToTheNearestStop)
{
    Start();
    player.Click("start");
    MoveLever(player, "lever4", 2);
    player.PointAt(player.OnScreen({550, 500}));
    game.PressButton();
    player.PointAt(player.OnScreen({700, 100}));
    EXPECT_EQ(Needle(1), 8);
    player.PointAt(player.OnScreen({700, 360}));
    EXPECT_NEAR(Needle(1), 5.6, 0.05);

    game.ReleaseButton();
    player.Wait(0.2);
    EXPECT_NEAR(Needle(1), 4.8, 0.25);
    player.Wait(0.25);
    EXPECT_EQ(Needle(1), 4);
}

TEST_F(LeverLockTest, ALeverPulledAwayAsItsPairLocksIsNotStuck)
{
    Start();
    player.Click("start");
    MoveLever(player, "lever2", 2);
    player.PointAt(player.OnScreen({250, 500}));
    game.PressButton();
    player.PointAt(player.OnScreen({250, 440}));
    game.ReleaseButton();

    // The first lever is still gliding to its answer.
    player.PointAt(player.OnScreen({400, 500}));
    game.PressButton();
    player.PointAt(player.OnScreen({400, 300}));
    player.Wait(1);
    game.ReleaseButton();
    ASSERT_EQ(StopOf("lever2"), 0);
    SolveLevers(player);
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(LeverLockTest, TheHintOpensTheNotebookAndASkipOpensTheLock)
{
    logic.Click(hall.Object("skip", {700, 100, 760, 140})).Trigger(lock, LogicSDK::ConnectorFlag::Deactivate);
    Start();
    player.Click("start");
    player.Press(HudControl::Hint);
    const CPuzzleDlg* notebook = player.Chapter().GetBooks().GetNotebookDialog();
    ASSERT_NE(notebook, nullptr);
    player.Press(notebook->GetChildByID(CBookDlg::kClose));

    player.Click("skip");
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(LeverLockTest, TheSkipButtonOpensItOnceCharged)
{
    logic.Click(hall.Object("skip", {700, 100, 760, 140}).Set("Class", "CQuestSkipButtonObject")).Deactivate(lock);
    Start();
    player.Click("start");
    MoveLever(player, "lever1", 0);
    ExpectSkipToWaitForItsCharge();
}

struct FaultyLever
{
    int length;
    int stops;
    const char* complaint;
};

class FaultyLeverTest : public LeverLockTest, public testing::WithParamInterface<FaultyLever>
{
};

TEST_P(FaultyLeverTest, IsRefusedByName)
{
    AddLever("odd", 50, GetParam().length).Set("SliderCurrentHour", 3).Set("SliderNumHours", GetParam().stops);
    EXPECT_THAT([&] { Start(); }, ThrowsWith(GetParam().complaint));
}

INSTANTIATE_TEST_SUITE_P(Levers, FaultyLeverTest,
                         testing::Values(FaultyLever{200, 3, "'odd' has no stop 3"},
                                         FaultyLever{200, 1, "'odd' cannot have 1 stops"},
                                         FaultyLever{0, 4, "'odd' needs a track"}));

TEST_F(LeverLockTest, ADialThatIsNoPictureStillTurnsAndItsPairLocks)
{
    hall.place.Layer("bg").Region("plain_dial").Box(900, 250, 100, 100);
    logic.Object({hall.Path(), "bg", {"plain_dial"}});
    lock.Set("CustomParamObj5", hall.Reference("plain_dial"));
    Start();
    player.Click("start");
    MoveLever(player, "lever1", 1);
    MoveLever(player, "lever2", 2);
    EXPECT_EQ(Needle(0), 3);
    MoveLever(player, "lever1", 0);
    EXPECT_EQ(StopOf("lever1"), 1) << "The pair has locked at a dial without a picture";
    SolveLevers(player);
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(LeverLockTest, AFurtherDialIsReadAndAFaultyOneNamed)
{
    lock.Set("CustomParamObj7", hall.Reference("dial1"));
    lock.Set("CustomParamObj8", hall.Reference("nowhere"));
    Start();
    EXPECT_THAT([&] { player.Click("start"); }, ThrowsWith("nowhere"));
}

TEST_F(LeverLockTest, ASavedLeverThatTheChapterLacksLeavesAnEmptyPlaceThatOnlyASkipFills)
{
    logic.Click(hall.Object("skip", {800, 300, 860, 340}).Set("Class", "CQuestSkipButtonObject")).Deactivate(lock);
    Start();
    player.Click("start");

    CQuestLogicObject& levers = *player.Chapter().GetCurrentLocation()->GetLogicObject();
    Engine::CMemoryStream saved;
    Engine::CArchive(saved, Engine::CArchive::Mode::Write).Serialize(levers);
    std::vector<uint8_t> record = saved.CopyBytes();
    // The time spent, four levers, and where the chapter keeps the first: now past the end of its objects.
    ASSERT_EQ(record.size(), 8u + 4 + 4 * 4);
    const uint8_t pastTheEnd[] = {0xE8, 0x03, 0, 0};
    std::ranges::copy(pastTheEnd, record.begin() + 12);
    Engine::CMemoryStream damaged(std::move(record));
    Engine::CArchive(damaged, Engine::CArchive::Mode::Read).Serialize(levers);

    for (const auto& [lever, stop] : {std::pair{"lever1", 1}, {"lever2", 2}, {"lever3", 0}, {"lever4", 1}})
        MoveLever(player, lever, stop);
    EXPECT_FALSE(player.Sees("prize")) << "The first pair has lost a lever";
    ExpectSkipToWaitForItsCharge();
}

TEST_F(LeverLockTest, AnObjectThatIsNoLeverIsRefused)
{
    lock.Set("CustomParamObj4", hall.Reference("dial1"));
    Start();
    EXPECT_THAT([&] { player.Click("start"); }, ThrowsWith("dial1"));
}

} // namespace
