#include "tests/support/minigames/solvers/clock.h"
#include "tests/support/minigames/solvers/dice.h"
#include "tests/support/minigames/solvers/fifteen.h"
#include "tests/support/walkthrough/mini_game_move.h"
#include "tests/support/walkthrough/moves.h"

// Clockmakers' Row.

namespace Testing
{
namespace
{

void PlayShop(Player& player, const Moves& moves)
{
    moves.Click("shop_door");
    moves.PauseAt("shop");
    for (const char* thing : {"coin", "shelf_coin", "oil"})
        moves.Take(thing);
    WinMiniGame(player, "board", SolveDice);
    moves.Await("the key", [&] { return player.Carries("tower_key"); });
    WinMiniGame(player, "box", SolveFifteen);
    moves.Await("the wheel", [&] { return player.Carries("wheel"); });
    player.Settle();
    moves.PauseAt("wheel");
    moves.Back();
}

void MendTheClock(Player& player, const Moves& moves)
{
    moves.Use("tower_key", "tower_door");
    moves.Click("tower_way");
    moves.Take("coin");
    moves.Use("wheel", "axle");
    moves.PauseAt("belfry");
    moves.Use("oil", "pivot");
    moves.Use("crank", "socket");
    WinMiniGame(player, "face", SolveClock);
    moves.Take("thread");
    moves.PauseAt("thread");
}

} // namespace

void PlayChapter1(Player& player, const Pause& pause)
{
    const Moves moves(player, pause);
    moves.Listen("arrival");
    moves.PauseAt("street");
    moves.Take("coin");
    moves.Search("barrow", "crank");
    PlayShop(player, moves);
    MendTheClock(player, moves);
    player.TravelTo("shop");
    moves.Use("thread", "pell");
    moves.Listen("farewell");
    moves.AwaitEnd();
}

} // namespace Testing
