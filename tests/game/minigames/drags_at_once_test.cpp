// Every mini-game that is played with a held button or that carries a piece from one click to the next, driven as
// xdotool drives it on a busy machine: the movement, the press and the release of each gesture come between two
// frames, and the frames are long.

#include "game/minigames/books.h"
#include "game/minigames/mirror.h"
#include "game/minigames/spiders.h"
#include "tests/support/minigames/mini_game_fixture.h"
#include "tests/support/minigames/solvers/books.h"
#include "tests/support/minigames/solvers/clock.h"
#include "tests/support/minigames/solvers/fifteen.h"
#include "tests/support/minigames/solvers/grab_point.h"
#include "tests/support/minigames/solvers/hole.h"
#include "tests/support/minigames/solvers/mirror.h"
#include "tests/support/minigames/solvers/pairs.h"
#include "tests/support/minigames/solvers/paper.h"
#include "tests/support/minigames/solvers/picture_puzzle.h"
#include "tests/support/minigames/solvers/puzzle.h"
#include "tests/support/minigames/solvers/spiders.h"

#include <span>

using namespace Engine;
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

// A piece that the press took and that the pointer carried away is let go where the button comes up, though that is
// where it was taken; a press and a release at one place, however the hand shook between, keep it in the hand for the
// next click. So at every pace: each change in a frame of its own, short or long, and the whole gesture within one
// long frame.
TEST_F(DragsAtOnceTest, EveryGameOfTwoClicksLetsGoAtTheReleaseOfAPieceCarriedAwayAndBroughtBack)
{
    struct TakenGame
    {
        std::string_view name;
        MiniGameSetup setup;
        /// Where a press takes a piece, once the game takes presses.
        std::function<CPoint(MiniGamePlayer&)> grip;
        std::function<bool(MiniGamePlayer&)> holds;
    };
    const TakenGame kGames[] = {
        {"spider webs",
         {.className = "CMiniGameSpiders", .placeFile = "place/chapter2/puzzle-spiders.place"},
         [](MiniGamePlayer& player) {
             const auto& game = player.Game<CMiniGameSpiders>();
             player.WaitUntil([&] { return !game.IsChangingStage(); });
             return game.GetWeb().GetSpiders()[0].center;
         },
         [](MiniGamePlayer& player) { return player.Game<CMiniGameSpiders>().IsHoldingSpider(); }},
        {"mirror shards",
         {.className = "CMiniGameMirror", .placeFile = "place/chapter3/puzzle-mirror.place"},
         [](MiniGamePlayer& player) {
             const auto& game = player.Game<CMiniGameMirror>();
             const int top = static_cast<int>(game.GetPieces().size()) - 1;
             const CPoint from = game.GetPieces()[top].position;
             const CPoint end = from + game.GetPieces()[top].GetSize();
             return FindGrabPoint({from.x, from.y, end.x, end.y},
                                  [&](CPoint point) { return game.FindPieceAt(point) == top; })
                 .value();
         },
         [](MiniGamePlayer& player) { return player.Game<CMiniGameMirror>().IsHoldingShard(); }},
        {"book case",
         {.className = "CMiniGameBooks", .placeFile = "place/chapter6/puzzle-books.place"},
         [](MiniGamePlayer& player) {
             return CPoint::FromVector2(player.Game<CMiniGameBooks>().GetBookRect(0).ToRectF().Center());
         },
         [](MiniGamePlayer& player) { return player.Game<CMiniGameBooks>().IsHoldingBook(); }},
    };
    struct Pace
    {
        std::string_view name;
        double tick;
        bool atOnce;
    };
    const Pace kPaces[] = {{"short frames", MiniGamePlayer::kShortTick, false},
                           {"long frames", MiniGamePlayer::kLongTick, false},
                           {"within one long frame", MiniGamePlayer::kLongTick, true}};

    for (const Pace& pace : kPaces)
        for (const TakenGame& game : kGames)
        {
            SCOPED_TRACE(game.name);
            SCOPED_TRACE(pace.name);
            Open(game.setup);
            player.tick = pace.tick;
            player.atOnce = pace.atOnce;
            const CPoint grip = game.grip(player);
            player.MoveTo(grip);
            player.Press();
            player.MoveTo(grip + CPoint(90, 60));
            player.MoveTo(grip);
            player.Release();
            player.EndGesture();
            if (game.holds(player))
            {
                ADD_FAILURE() << "A drag brought back left the piece in the hand";
                continue;
            }
            // A hand that shakes as it clicks still clicks.
            player.MoveTo(grip);
            player.Press();
            player.MoveTo(grip + CPoint(3, 4));
            player.MoveTo(grip);
            player.Release();
            player.EndGesture();
            EXPECT_TRUE(game.holds(player)) << "a shaken click";
            player.Click(grip);
            EXPECT_FALSE(game.holds(player)) << "the next click";
        }
}
