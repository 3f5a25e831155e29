#include "game/app/part_scroller.h"
#include "game/chapter/part_game.h"
#include "tests/game/menus/menu_fixture.h"
#include "tests/support/walkthrough/walkthrough.h"

using namespace Testing;

namespace
{

constexpr void (*kChaptersInOrder[])(Player&, const Pause&) = {PlayChapter3, PlayChapter4, PlayChapter2,
                                                               PlayChapter1, PlayChapter5, PlayChapter6};

/// From a first start to the credits, with nothing but the pointer and a typed name.
class WholeGameTest : public MenuTest, public testing::WithParamInterface<Edition>
{
protected:
    static constexpr double kLongWait = 120;
    static constexpr double kLongTick = 0.25;

    WholeGameTest() : MenuTest(GetParam()) {}

    void BeginTheStory()
    {
        game.Start();
        ASSERT_TRUE(game.RunUntilScreen<CPartMainMenu>(kLongWait, kLongTick));
        Wait(1.2);
        EnterName(u"Wren");
        Press(MainControl::Play);
        Press(ModeControl::Ok);
        Wait(1.5);
        game.Click(ScreenCenter());
        Wait(4.1);
    }

    void EnterPainting(int32_t position)
    {
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows<CPartMainMenu>() && IsEnabled(kBackButton); }, 30, kTick));
        OpenDoor(position);
        for (const int y : {-150, 0, 150})
            Brush(y);
        Wait(1.0);
        game.Click(ScreenCenter());
        ASSERT_TRUE(game.RunUntilScreen<CPartGame>(kLongWait, kLongTick));
    }

    /// Through the extras room in the collector's edition, by its own button in the standard one.
    void EnterFreePlay()
    {
        if (GetParam() == Edition::Collectors)
        {
            Press(MainControl::Extras);
            Press(ExtrasControl::FreePlay);
        }
        else
        {
            ASSERT_TRUE(IsEnabled(MainControl::FreePlay));
            Press(MainControl::FreePlay);
        }
        Wait(1.6);
        ASSERT_TRUE(Menu().GetSelector().IsFreePlay());
    }

    /// The log names every exception that was caught on the way; the files that it probes for and misses are normal.
    /// A sanitizer's report ends the test by itself.
    void ExpectACleanLog() const
    {
        const std::string log = game.ReadLog();
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("EXCEPTION")));
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("Exception")));
    }

    Player player{game};
};

TEST_P(WholeGameTest, IsPlayedToTheCreditsAndThenFreely)
{
    ASSERT_NO_FATAL_FAILURE(BeginTheStory());
    const int32_t chapters = GetParam() == Edition::Collectors ? 6 : 5;
    for (int32_t position = 0; position < chapters; ++position)
    {
        SCOPED_TRACE(position);
        ASSERT_NO_FATAL_FAILURE(EnterPainting(position));
        kChaptersInOrder[position](player, {});
    }

    ASSERT_TRUE(game.RunUntilScreen<CPartScroller>(kLongWait, kLongTick));
    ASSERT_TRUE(game.RunUntilScreen<CPartMainMenu>(kLongWait, kLongTick));
    EXPECT_TRUE(Profile().gameCompleted);
    ExpectACleanLog();

    // Any chapter can now be played again, and the story does not notice.
    Wait(1.2);
    const CGamePlayerProfile story = Profile();
    ASSERT_NO_FATAL_FAILURE(EnterFreePlay());
    constexpr int32_t kPosition = 1;
    OpenDoor(kPosition);
    game.Click(ScreenCenter());
    ASSERT_TRUE(game.RunUntilScreen<CPartGame>(kLongWait, kLongTick));
    EXPECT_TRUE(Profile().freePlay);
    EXPECT_EQ(Profile().freePlayChapterIndex, kPosition);
    kChaptersInOrder[kPosition](player, {});
    ASSERT_TRUE(game.RunUntilScreen<CPartMainMenu>(kLongWait, kLongTick));
    Wait(1.2);

    const CGamePlayerProfile& after = Profile();
    EXPECT_EQ(after.storyChapterIndex, story.storyChapterIndex);
    EXPECT_EQ(after.completionFlags, story.completionFlags);
    EXPECT_EQ(after.storySave.CopyBytes(), story.storySave.CopyBytes());
    EXPECT_EQ(after.gameCompleted, story.gameCompleted);
    EXPECT_EQ(after.gameModeChosen, story.gameModeChosen);
    EXPECT_EQ(after.pictureBroken, story.pictureBroken);
    EXPECT_EQ(after.pictureRevealed, story.pictureRevealed);
    EXPECT_EQ(after.restartPending, story.restartPending);
    EXPECT_EQ(after.freePlaySaves[kPosition].CopyBytes().size(), 0u) << "the finished chapter kept its save";
    EXPECT_TRUE(Menu().GetSelector().IsFreePlay());
    ExpectACleanLog();
}

INSTANTIATE_TEST_SUITE_P(Editions, WholeGameTest, testing::Values(Edition::Collectors, Edition::Standard),
                         [](const auto& edition) {
                             return edition.param == Edition::Collectors ? "Collectors" : "Standard";
                         });

} // namespace
