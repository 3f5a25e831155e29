// The Moonlit Garden.

#include "tests/support/minigames/solvers/garden.h"
#include "tests/support/minigames/solvers/pipes.h"
#include "tests/support/minigames/solvers/spiders.h"
#include "tests/support/walkthrough/mini_game_move.h"
#include "tests/support/walkthrough/moves.h"
#include "tests/support/walkthrough/slider_lock.h"

namespace Testing
{
namespace
{

void PlayLawn(Player& player, const Moves& moves)
{
    moves.Listen();
    moves.PauseAt("lawn");
    moves.Take("coin");
    moves.Take("pond_coin");
    WinMiniGame(player, "border", SolveGarden);
    moves.Await("the crank", [&] { return player.Carries("crank"); });
    player.ReadOn();
}

void PlayGlasshouse(Player& player, const Moves& moves)
{
    moves.Click("path");
    moves.Listen();
    moves.PauseAt("glasshouse");
    moves.Take("coin");
    moves.Search("bench", "tap");
    WinMiniGame(player, "web", SolveSpiders);
}

void OpenTheSluice(Player& player, const Moves& moves)
{
    moves.Click("sluice");
    moves.Use("crank", "socket");
    player.Wait(1);
    MoveSlider(player, "gate1", 3);
    MoveSlider(player, "gate2", 1);
    moves.PauseAt("sluice");
    MoveSlider(player, "gate3", 4);
    MoveSlider(player, "gate4", 2);
    moves.Await("the way back", [&] { return player.Location() == "bed"; });
    player.Settle();
}

void WaterTheFlowers(Player& player, const Moves& moves)
{
    moves.Click("doorway");
    moves.PauseAt("bed");
    moves.Take("coin");
    OpenTheSluice(player, moves);
    moves.Use("tap", "barrel");
    player.Wait(1);
    WinMiniGame(player, "pipes", SolvePipes);
    moves.Take("thread");
    moves.PauseAt("blooms");
}

} // namespace

void PlayChapter2(Player& player, const Pause& pause)
{
    const Moves moves(player, pause);
    PlayLawn(player, moves);
    PlayGlasshouse(player, moves);
    WaterTheFlowers(player, moves);
    player.TravelTo("lawn");
    moves.Use("thread", "linnea");
    moves.Listen("farewell");
    moves.AwaitEnd();
}

} // namespace Testing
