#include "game/minigames/memory.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/memory.h"

using namespace Engine;
using namespace Testing;

namespace
{

class MemoryTest : public MiniGameTest
{
protected:
    CMiniGameMemory& Puzzle() const { return player.Game<CMiniGameMemory>(); }
    void TuneMemory(const std::string& name, const std::string& value)
    {
        Tune("place_chapter5_puzzle-memory_place_" + name, value);
    }

    MiniGameSetup setup{.className = "CMiniGameMemory",
                        .placeFile = "place/chapter5/puzzle-memory.place",
                        .hintTextID = "HINT_PUZZLE_MEMORY"};
};

} // namespace

TEST_F(MemoryTest, IsWonWithLongTicks)
{
    Open(setup);
    player.tick = MiniGamePlayer::kLongTick;
    SolveMemory(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(MemoryTest, CanBeClosedAndSkipped)
{
    Open(setup);
    ExpectCloseAndSkipToWork();
}

// The frame opens with its line beside the buttons; the first tune waits until it has been read, and until the pointer
// has moved, so that a player who reads slowly or looks away first does not miss it.
TEST_F(MemoryTest, TheFirstTuneWaitsForTheLineToBeReadAndForThePointerToMove)
{
    const struct
    {
        double movedAfter;
        /// Seconds in which no lamp may light, from the frame's opening.
        double dark;
    } cases[] = {{0.5, 2.8}, {8, 8}};
    for (const auto& [movedAfter, dark] : cases)
    {
        SCOPED_TRACE(testing::Message() << "the pointer moved after " << movedAfter << " s");
        Open(setup);
        const auto anyLit = [&] {
            return std::ranges::any_of(Puzzle().GetLamps(),
                                       [](const CMemoryLamp& lamp) { return lamp.GetLight() > 0; });
        };
        bool moved = false;
        for (double waited = 0; waited < dark; waited += 0.1)
        {
            if (!moved && waited >= movedAfter)
            {
                StirThePointer(player);
                moved = true;
            }
            ASSERT_FALSE(anyLit()) << "after " << waited << " s";
            player.Wait(0.1);
        }
        if (!moved)
            StirThePointer(player);
        // Once it may, it begins at once.
        ASSERT_NO_THROW(player.WaitUntil(anyLit, 1.5));
        EXPECT_EQ(WatchTune(player).size(), 3u);
    }
}

TEST_F(MemoryTest, AWrongNoteRepeatsTheTuneAndARightTuneGrows)
{
    Open(setup);
    EXPECT_TRUE(game.App().IsMiniGameSilencingMusic());
    const std::vector<int> tune = WatchTune(player);
    ASSERT_EQ(tune.size(), 3u);

    PullRope(player, tune[0]);
    PullRope(player, (tune[1] + 1) % 5);
    // Nor does a click count before the tune has been played.
    PullRope(player, tune[0]);
    EXPECT_EQ(WatchTune(player), tune);

    for (const int lamp : tune)
        PullRope(player, lamp);
    player.WaitUntil([&] { return Puzzle().GetLamps()[tune[0]].GetLight() > 0.9f; });
    Look("memory");
    std::vector<int> longer = WatchTune(player);
    ASSERT_EQ(longer.size(), 4u);
    EXPECT_TRUE(std::equal(tune.begin(), tune.end(), longer.begin()));

    PullRope(player, (longer[0] + 1) % 5);
    SolveMemory(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}

TEST_F(MemoryTest, TunesMayBeGivenNoteByNoteButOnlyForLampsThatExist)
{
    const std::string key = "\" place_chapter5_puzzle-memory_place_sequence0_note";
    TuneMemory("iterations", "1");
    TuneMemory("sequence_type", "2" + key + "_num=\"3" + key + "0=\"4" + key + "1=\"4" + key + "2=\"5");
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("sequence0_note2' is 5"));

    TuneMemory("sequence0_note2", "0");
    Open(setup);
    EXPECT_EQ(WatchTune(player), (std::vector{4, 4, 0}));
}

TEST_F(MemoryTest, FaultyContentIsRefused)
{
    TuneMemory("first_items_to_find_count", "0");
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("first_items_to_find_count' is 0"));
    ShortenLayer(setup.placeFile, "stroke_red", 4);
    EXPECT_THAT([&] { Open(setup); }, ThrowsWith("cord5_stroke_red"));
}

TEST_F(MemoryTest, AClipOfNoSizeStillPlays)
{
    EditPlace(setup.placeFile, [](Authoring::CPlaceWriter& place) { place.Object("clip").Size(0, 0); });
    Open(setup);
    SolveMemory(player);
    EXPECT_EQ(Finish(), Outcome::Won);
}
