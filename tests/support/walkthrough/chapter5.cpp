#include "tests/support/minigames/solvers/memory.h"
#include "tests/support/minigames/solvers/picture_puzzle.h"
#include "tests/support/walkthrough/lever_lock.h"
#include "tests/support/walkthrough/map_lock.h"
#include "tests/support/walkthrough/mini_game_move.h"
#include "tests/support/walkthrough/moves.h"

#include "game/chapter/location.h"
#include "game/chapter/part_game.h"

// The Last Lighthouse.

namespace Testing
{
namespace
{

void PlayJetty(Player& player, const Moves& moves)
{
    moves.Listen("arrival");
    moves.Click("bram");
    moves.Listen();
    moves.PauseAt("jetty");
    moves.Take("coin");
    moves.Search("shed", "compass");
    WinMiniGame(player, "signals", SolveMemory);
    moves.Take("signal_prism");
}

void PlayQuarters(Player& player, const Moves& moves)
{
    moves.Click("door");
    moves.Take("coin");
    moves.Take("matches");
    moves.PauseAt("matches");
    WinMiniGame(player, "picture", SolvePicturePuzzle);
    moves.Take("wall_prism");

    moves.Click("chart_table");
    moves.Use("compass", "mount");
    ClickMapCell(player, 6);
    ClickMapCell(player, 19);
    player.Wait(0.4);
    moves.PauseAt("chart");
    player.Wait(1);
    ClickMapCell(player, 6);
    moves.PauseAt("first_square");
    // A game left and loaded again begins the course afresh.
    if (!IsMapCellLit(player, 6))
        ClickMapCell(player, 6);
    ClickMapCell(player, 18);
    ClickMapCell(player, 30);
    moves.Await("the course", [&] { return !player.Chapter().GetCurrentLocation()->GetLogicObject(); });
    moves.PauseAt("course_whole");
    player.Settle();
    moves.PauseAt("course");
    moves.Await("Bram’s room", [&] { return player.Location() == "quarters"; });
    player.Settle();
    moves.PauseAt("quarters");
    moves.Take("key");
    moves.Take("bearing");
}

void StartThePump(Player& player, const Moves& moves)
{
    moves.Use("key", "hatch");
    moves.Click("pump_way");
    moves.Take("coin");
    moves.Click("pump");
    moves.PauseAt("pump");
    MoveLever(player, "lever1", 1);
    MoveLever(player, "lever2", 2);
    moves.PauseAt("levers");
    SolveLevers(player);
    moves.PauseAt("pressure");
    moves.Await("the pump room", [&] { return player.Location() == "pumps"; });
    player.Settle();
    moves.PauseAt("pumps");
    moves.Back();
}

void LightTheLamp(const Moves& moves)
{
    moves.Click("stairs");
    moves.Take("coin");
    moves.PauseAt("lens");
    moves.Use("prisms", "lens");
    moves.PauseAt("gallery");
    moves.Use("bearing", "ring");
    moves.PauseAt("aimed");
    moves.Use("matches", "wick");
    moves.PauseAt("lamp");
    moves.Take("thread");
}

} // namespace

void PlayChapter5(Player& player, const Pause& pause)
{
    const Moves moves(player, pause);
    PlayJetty(player, moves);
    PlayQuarters(player, moves);
    StartThePump(player, moves);
    LightTheLamp(moves);
    player.TravelTo("jetty");
    moves.Use("thread", "bram");
    moves.Listen("farewell");
    moves.AwaitEnd();
}

} // namespace Testing
