#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/core/stream.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/part_game.h"
#include "game/puzzles/quest_slider_object.h"
#include "tests/support/chapter/chapter_fixture.h"
#include "tests/support/graphics/pictures.h"
#include "tests/support/walkthrough/slider_lock.h"

#include <gmock/gmock.h>

using namespace Testing;

namespace
{

class SliderLockTest : public ChapterTest
{
protected:
    /// Two sliders with stops at y = 200, 250, 300 and 350, which "cover" shows at their top stops.
    SliderLockTest()
    {
        const auto uncover = logic.Click(hall.Object("cover", {500, 100, 560, 140})).Trigger(lock);
        for (const auto& [name, left, answer] : {std::tuple{"left", 300, 2}, std::tuple{"right", 700, 3}})
        {
            const auto slider = hall.Object(name, {left, 200, left + 40, 400}, Paint::Red).Hidden();
            uncover.Show(
                slider.Set("Class", "CQuestSliderObject").Set("SliderNumHours", 4).Set("SliderAnswer1", answer));
            lock.Set(answer == 2 ? "CustomParamObj1" : "CustomParamObj2", hall.Reference(name));
        }
        lock.Set("ActivePageName", "weave").Show(hall.Object("prize", {100, 100, 140, 140}).Hidden());
    }

    int StopOf(std::string_view name) const
    {
        return dynamic_cast<CQuestSliderObject&>(player.Object(name)).GetStopIndex();
    }

    Authoring::CLogicNode lock = logic.Lock("lock", "CQuestLogicObjectChapter2SliderLock", hall.Path());
};

TEST_F(SliderLockTest, OpensWhenEachSliderHasReachedItsStopEvenOverARestart)
{
    Start();
    player.Click("cover");
    MoveSlider(player, "left", 2);
    MoveSlider(player, "right", 1);
    EXPECT_FALSE(player.Sees("prize"));

    Start();
    EXPECT_EQ(StopOf("right"), 1);
    EXPECT_NEAR(FindOnScreen(kRed).Size().y, 50 + player.Object("left").GetBounds().Height() - 200, 3);
    MoveSlider(player, "left", 0);
    EXPECT_EQ(StopOf("left"), 2) << "A slider freezes at its answer";
    MoveSlider(player, "right", 3);
    EXPECT_TRUE(player.Sees("prize"));
}

// As xdotool drags in a busy game: each drag's changes come between two frames, and the frames are long.
TEST_F(SliderLockTest, OpensWithEachDragWithinOneLongFrame)
{
    Start();
    player.Click("cover");
    player.atOnce = true;
    player.frame = 1.0 / 3;
    MoveSlider(player, "left", 2);
    MoveSlider(player, "right", 3);
    EXPECT_TRUE(player.Sees("prize"));
}

TEST_F(SliderLockTest, ADragMovesTheHandleByAsMuchAsTheCursorMoves)
{
    Start();
    player.Click("cover");
    player.PointAt(player.OnScreen({720, 330}));
    game.PressButton();
    player.PointAt(player.OnScreen({900, 390}));
    game.ReleaseButton();
    player.Wait(1);
    EXPECT_EQ(StopOf("right"), 1);
}

// A press read in a frame that outlasts the fade back into the hall was made over the cellar: the slider under it does
// not follow the pointer that then drags on, and a drag begun in the hall moves it.
TEST_F(SliderLockTest, APressMadeOverTheFadeIntoItsRoomGrabsNoSlider)
{
    TestRoom& cellar = chapter.AddRoom("cellar", Paint::Blue);
    hall.Block().Set("ForceCrossFadeTime", 3.0f);
    logic.Click(hall.Object("door", {850, 300, 950, 500})).MoveTo(cellar.Block());
    logic.Click(cellar.Object("stairs", {100, 300, 200, 500})).MoveTo(hall.Block());
    Start();
    player.Click("cover");
    player.Click("door");
    ASSERT_EQ(player.Location(), "cellar");
    player.ClickAt(player.Aim("stairs"));
    const CLocationChange& change = player.Chapter().GetLocationChange();
    ASSERT_TRUE(player.WaitUntil([&] { return change.IsLocationTransitionRunning() && change.GetFade() < 0.6f; }));

    const auto& slider = dynamic_cast<const CQuestSliderObject&>(player.Object("left"));
    const auto stop = [&](int index) {
        return player.OnScreen(Engine::CPoint::FromVector2(slider.GetStops().at(static_cast<size_t>(index))));
    };
    player.PointAt(stop(0));
    game.Events().PressButton();
    game.Tick(4);
    ASSERT_EQ(player.Location(), "hall");
    player.PointAt(stop(2));
    player.ReleaseButton();
    player.Settle();
    EXPECT_EQ(StopOf("left"), 0);

    MoveSlider(player, "left", 2);
    EXPECT_EQ(StopOf("left"), 2);
}

TEST_F(SliderLockTest, ASavedSliderThatTheChapterLacksLeavesAnEmptyPlaceThatOnlyASkipFills)
{
    logic.Click(hall.Object("skip", {800, 100, 860, 140}).Set("Class", "CQuestSkipButtonObject")).Deactivate(lock);
    Start();
    player.Click("cover");
    MoveSlider(player, "left", 2);

    CQuestLogicObject& sliders = *player.Chapter().GetCurrentLocation()->GetLogicObject();
    Engine::CMemoryStream saved;
    Engine::CArchive(saved, Engine::CArchive::Mode::Write).Serialize(sliders);
    std::vector<uint8_t> record = saved.CopyBytes();
    // The time spent, one slider left, and where the chapter keeps it: now past the end of its objects.
    ASSERT_EQ(record.size(), 8u + 4 + 4);
    const uint8_t pastTheEnd[] = {0xE8, 0x03, 0, 0};
    std::ranges::copy(pastTheEnd, record.begin() + 12);
    Engine::CMemoryStream damaged(std::move(record));
    Engine::CArchive(damaged, Engine::CArchive::Mode::Read).Serialize(sliders);

    MoveSlider(player, "right", 3);
    EXPECT_FALSE(player.Sees("prize"));
    ExpectSkipToWaitForItsCharge();
}

// A save can hurry a showing on before the slider has seen it: loaded shown, with no stop yet, it starts at its top
// stop, not at the one by the pointer, which after a load has nothing to do with what showed it.
TEST_F(SliderLockTest, ASliderSavedShownBeforeItWasPlacedStartsAtItsTopStop)
{
    Start();
    auto& slider = dynamic_cast<CQuestSliderObject&>(player.Object("left"));
    ASSERT_EQ(slider.GetStopIndex(), CQuestSliderObject::kNoStop);
    Engine::CMemoryStream saved;
    Engine::CArchive(saved, Engine::CArchive::Mode::Write).Serialize(slider);
    std::vector<uint8_t> record = saved.CopyBytes();
    // The record begins with whether it is shown.
    ASSERT_EQ(record.front(), 0);
    record.front() = 1;
    player.PointAt(player.OnScreen({320, 350}));
    Engine::CMemoryStream shown(std::move(record));
    Engine::CArchive(shown, Engine::CArchive::Mode::Read).Serialize(slider);

    player.Wait(0.5);
    EXPECT_EQ(StopOf("left"), 0);
}

TEST_F(SliderLockTest, TheSkipButtonOpensItOnceCharged)
{
    logic.Click(hall.Object("skip", {800, 100, 860, 140}).Set("Class", "CQuestSkipButtonObject")).Deactivate(lock);
    Start();
    player.Click("cover");
    MoveSlider(player, "left", 1);
    ExpectSkipToWaitForItsCharge();
}

TEST_F(SliderLockTest, ASliderWithoutStopsIsRefused)
{
    hall.Object("stub", {0, 0, 10, 10}).Set("Class", "CQuestSliderObject").Set("SliderNumHours", 0);
    EXPECT_THAT([&] { Start(); }, testing::ThrowsMessage<Engine::CException>(testing::HasSubstr("'stub'")));
}

} // namespace
