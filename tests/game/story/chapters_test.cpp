#include "game/chapter/location.h"
#include "game/chapter/location_list.h"
#include "game/chapter/location_tasks.h"
#include "game/chapter/part_game.h"
#include "game/common/game_player_profile.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_object_node.h"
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

/// A part of a room that tells whether the close-up over it has been solved.
struct SolvedLook
{
    const char* chapter;
    const char* object;
    bool shownOnceSolved;
};

constexpr SolvedLook kSolvedLooks[] = {
    {"House", "loom_cogs", true},      {"House", "loom_crank", true},     {"House", "loom_cards", true},
    {"House", "loom_tangle", false},   {"House", "vault_open", true},     {"House", "clean_picture", true},
    {"House", "code_found", true},     {"Observatory", "doorway", true},  {"Observatory", "slate_open", true},
    {"Observatory", "lattice", false}, {"Garden", "gates_set", true},     {"Garden", "gates_shut", false},
    {"Row", "box_solved", true},       {"Row", "face_run", true},         {"Lighthouse", "chart_compass", true},
    {"Lighthouse", "pump_set", true},  {"Lighthouse", "flywheel", false}, {"Library", "atlas_sorted", true},
    {"Library", "open_niche", true},   {"Library", "chest_open", true},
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

TEST_P(StoryTest, RoomsShowWhatTheirCloseUpsLeft)
{
    Start();
    const auto expectLooks = [&](bool solved, std::string_view moment) {
        for (const SolvedLook& look : kSolvedLooks)
            if (look.chapter == std::string_view(GetParam().name))
            {
                const bool shown = !player.Object(look.object).GetPlaceObject().GetObject().GetInheritedFlag();
                EXPECT_EQ(shown, look.shownOnceSolved == solved) << look.object << " at " << moment;
            }
    };
    std::string first;
    bool saidFarewell = false;
    GetParam().play(player, [&](std::string_view moment) {
        if (first.empty())
        {
            first = moment;
            expectLooks(false, moment);
        }
        if (moment != "farewell")
            return;
        saidFarewell = true;
        expectLooks(true, moment);
    });
    EXPECT_TRUE(saidFarewell);
}

INSTANTIATE_TEST_SUITE_P(Chapters, StoryTest, testing::ValuesIn(kChapters),
                         [](const auto& chapter) { return chapter.param.name; });

} // namespace
