// Every mini-game that is played with a held button or that carries a piece from one click to the next, driven as
// xdotool drives it on a busy machine: the movement, the press and the release of each gesture come between two
// frames, and the frames are long.

#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/books.h"
#include "tests/support/minigames/solvers/clock.h"
#include "tests/support/minigames/solvers/fifteen.h"
#include "tests/support/minigames/solvers/hole.h"
#include "tests/support/minigames/solvers/mirror.h"
#include "tests/support/minigames/solvers/pairs.h"
#include "tests/support/minigames/solvers/paper.h"
#include "tests/support/minigames/solvers/picture_puzzle.h"
#include "tests/support/minigames/solvers/puzzle.h"
#include "tests/support/minigames/solvers/spiders.h"

#include <span>

using namespace Testing;

namespace
{

struct DraggedGame
{
    std::string_view name;
    MiniGameSetup setup;
    std::function<void(MiniGamePlayer&)> solve;
};

const DraggedGame kDraggedGames[] = {
    {"strongbox", {.className = "CMiniGameFifteen", .placeFile = "place/chapter1/puzzle-fifteen.place"}, SolveFifteen},
    {"clock hands",
     {.className = "CMiniGameClock",
      .placeFile = "place/chapter1/puzzle-clock.place",
      .glimFile = "glim/chapter1/minigame-clock.glim"},
     SolveClock},
    {"clutter",
     {.className = "CMiniGameHole",
      .placeFile = "place/chapter3/puzzle-hole.place",
      .glimFile = "glim/chapter3/minigame-hole.glim",
      .stringParam = "key"},
     SolveHole},
    {"scraps", {.className = "CMiniGamePaper", .placeFile = "place/chapter3/puzzle-paper.place"}, SolvePaper},
    {"pictures' tray",
     {.className = "CMiniGamePicturePuzzle", .placeFile = "place/chapter5/puzzle-picturepuzzle.place"},
     SolvePicturePuzzle},
    {"mirror shards",
     {.className = "CMiniGameMirror", .placeFile = "place/chapter3/puzzle-mirror.place"},
     SolveMirrorByDrags},
    {"book case", {.className = "CMiniGameBooks", .placeFile = "place/chapter6/puzzle-books.place"}, SolveBooksByDrags},
    {"spider webs",
     {.className = "CMiniGameSpiders", .placeFile = "place/chapter2/puzzle-spiders.place"},
     SolveSpidersByDrags},
};

// Each takes what is under the first click and lets it go, or pairs it, where the second one falls.
const DraggedGame kClickedGames[] = {
    {"mirror shards", {.className = "CMiniGameMirror", .placeFile = "place/chapter3/puzzle-mirror.place"}, SolveMirror},
    {"book case", {.className = "CMiniGameBooks", .placeFile = "place/chapter6/puzzle-books.place"}, SolveBooks},
    {"spider webs",
     {.className = "CMiniGameSpiders", .placeFile = "place/chapter2/puzzle-spiders.place"},
     SolveSpiders},
    {"slats", {.className = "CMiniGamePuzzle", .placeFile = "place/chapter4/puzzle-puzzle.place"}, SolvePuzzle},
    {"moths", {.className = "CMiniGamePairs", .placeFile = "place/chapter6/puzzle-pairs.place"}, SolvePairs},
};

class DragsAtOnceTest : public MiniGameTest
{
protected:
    void ExpectEachWonAtOnce(std::span<const DraggedGame> games)
    {
        // A long frame is cut into several steps that see the same input; a short one is a single step.
        for (const double tick : {MiniGamePlayer::kLongTick, MiniGamePlayer::kShortTick})
            for (const DraggedGame& game : games)
            {
                SCOPED_TRACE(game.name);
                SCOPED_TRACE(tick == MiniGamePlayer::kLongTick ? "long frames" : "short frames");
                Open(game.setup);
                player.atOnce = true;
                player.tick = tick;
                try
                {
                    game.solve(player);
                }
                catch (const std::exception& error)
                {
                    ADD_FAILURE() << error.what();
                    continue;
                }
                // A quick last gesture leaves time for the game to close before the player looks.
                if (player.IsRunning())
                    EXPECT_EQ(Finish(), Outcome::Won);
                else
                    EXPECT_TRUE(IsPrizeShown());
            }
    }
};

} // namespace

TEST_F(DragsAtOnceTest, EveryDraggedGameIsWonWhenEachGestureComesWithinOneFrameLongOrShort)
{
    ExpectEachWonAtOnce(kDraggedGames);
}

// The pointer's jump to the second click and its press reach the game together.
TEST_F(DragsAtOnceTest, EveryGameOfTwoClicksIsWonWhenEachClickComesWithItsMoveWithinOneFrame)
{
    ExpectEachWonAtOnce(kClickedGames);
}
