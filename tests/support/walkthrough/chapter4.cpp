#include "tests/support/walkthrough/chapter4.h"

#include "tests/support/minigames/solvers/constellation.h"
#include "tests/support/minigames/solvers/puzzle.h"
#include "tests/support/minigames/solvers/rad.h"
#include "tests/support/walkthrough/circle_lock.h"
#include "tests/support/walkthrough/drawing_lock.h"
#include "tests/support/walkthrough/mini_game_move.h"

namespace Testing
{
namespace
{

void FindTheStar(Player& player, const Moves& moves)
{
    moves.Click("stairs");
    moves.PauseAt("dome");
    moves.Take("coin");
    WinMiniGame(player, "shutter", SolvePuzzle);
    moves.Use("lens", "telescope");
    player.Wait(1);
    moves.PauseAt("telescope");
    WinMiniGame(player, "eyepiece", SolveConstellation);
    moves.Listen();
}

void FreeTheStar(Player& player, const Moves& moves)
{
    moves.Click("gallery_door");
    moves.PauseAt("gallery");
    moves.Take("coin");
    WinMiniGame(player, "lattice", SolveRad);
    moves.Take("thread");
    moves.PauseAt("star");
}

} // namespace

void ReachCircleLock(const Moves& moves)
{
    moves.Listen();
    moves.PauseAt("summit");
    moves.Take("coin");
    moves.Take("disc");
    moves.Click("door");
    moves.Use("disc", "spindle");
}

void ReachDrawingLock(const Moves& moves)
{
    moves.Click("doorway");
    moves.Listen();
    moves.PauseAt("charts");
    moves.Take("coin");
    moves.Search("desk", "chalk");
    moves.PauseAt("chalk found");
    moves.Click("blackboard");
    moves.Use("chalk", "bg");
}

void PlayChapter4(Player& player, const Pause& pause)
{
    const Moves moves(player, pause);
    ReachCircleLock(moves);
    moves.PauseAt("dial");
    SolveCircleLock(player);

    ReachDrawingLock(moves);
    DrawSign(player, 0);
    moves.PauseAt("slate");
    SolveDrawingLock(player, 1);
    moves.Await("the lens", [&] { return player.Carries("lens"); });
    moves.Await("the chart room", [&] { return player.Location() == "charts"; });
    player.ReadOn();

    FindTheStar(player, moves);
    FreeTheStar(player, moves);
    player.TravelTo("charts");
    moves.Use("thread", "idris");
    moves.Listen("farewell");
    moves.AwaitEnd();
}

} // namespace Testing
