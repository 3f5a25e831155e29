#include "game/chapter/location.h"
#include "game/chapter/location_list.h"
#include "game/chapter/location_tasks.h"
#include "game/chapter/part_game.h"
#include "game/common/game_player_profile.h"
#include "tests/support/game/game_runner.h"
#include "tests/support/walkthrough/walkthrough.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace
{

struct Chapter
{
    const char* name;
    /// In the order of play, from 0.
    int position;
    void (*play)(Player&, const Pause&);
    int coins;
};

constexpr Chapter kChapters[] = {
    {"House", 0, PlayChapter3, 5}, {"Observatory", 1, PlayChapter4, 4}, {"Garden", 2, PlayChapter2, 4},
    {"Row", 3, PlayChapter1, 4},   {"Lighthouse", 4, PlayChapter5, 4},  {"Library", 5, PlayChapter6, 4},
};

/// Plays the bundled chapters. With DUSK_SCREENSHOTS set, their pauses leave pictures in that folder.
class StoryTest : public testing::TestWithParam<Chapter>
{
protected:
    void Start(std::string_view window = {}, std::string_view settings = {})
    {
        game.Start(fmt::format("move_to_game='1' move_to_game_chapter='{}' {}", GetParam().position + 1, settings),
                   window);
    }

    void Look(std::string_view size, std::string_view moment)
    {
        if (const char* folder = std::getenv("DUSK_SCREENSHOTS"))
            game.SaveScreenshot(fmt::format("{}/{}-{}-{}.png", folder, GetParam().name, size, moment));
    }

    bool IsComplete() const { return game.App().GetCurrentProfile()->IsChapterComplete(GetParam().position); }
    int Coins() const { return game.App().GetCurrentProfile()->crystals; }

    GameRunner game;
    Player player{game};
};

TEST_P(StoryTest, IsPlayedToItsEndOnAWideScreen)
{
    Start("window_width='1680' window_height='1050'");
    GetParam().play(player, [&](std::string_view moment) { Look("wide", moment); });
    EXPECT_TRUE(IsComplete());
    EXPECT_EQ(Coins(), GetParam().coins);
}

TEST_P(StoryTest, CanBeLeftAndResumedAtAnyMoment)
{
    Start();
    GetParam().play(player, [&](std::string_view moment) {
        Look("narrow", moment);
        Start();
        player.Settle();
    });
    EXPECT_TRUE(IsComplete());
    EXPECT_EQ(Coins(), GetParam().coins);
}

TEST_P(StoryTest, LeavesNoTaskOnTheMapOnceAllIsDone)
{
    Start();
    bool saidFarewell = false;
    GetParam().play(player, [&](std::string_view moment) {
        if (moment != "farewell")
            return;
        saidFarewell = true;
        const CPartGame& chapter = player.Chapter();
        for (const CLocation* location : chapter.GetLocations().GetAll())
            EXPECT_EQ(CountLocationTasks(chapter, *location), 0) << location->GetName();
    });
    EXPECT_TRUE(saidFarewell);
}

TEST_P(StoryTest, PlaysItselfInLittleMemory)
{
    Start({}, "low_mem='1'");
    game.UnlockDebugKeys();
    game.SwitchFullAutoOn();
    EXPECT_TRUE(game.RunUntil([&] { return IsComplete(); }, 900, 1.0 / 20)) << "Stuck in " << player.Location();
}

INSTANTIATE_TEST_SUITE_P(Chapters, StoryTest, testing::ValuesIn(kChapters),
                         [](const auto& chapter) { return chapter.param.name; });

} // namespace
