#include "tests/support/minigames/solvers/books.h"
#include "tests/support/minigames/solvers/pairs.h"
#include "tests/support/walkthrough/mini_game_move.h"
#include "tests/support/walkthrough/moves.h"

// The Night Library.

namespace Testing
{

void PlayChapter6(Player& player, const Pause& pause)
{
    const Moves moves(player, pause);
    moves.Listen("arrival");
    moves.PauseAt("stacks");
    moves.Take("coin");
    moves.Take("high_coin");
    WinMiniGame(player, "muddle", SolveBooks);
    moves.Search("trolley", "matches");
    moves.Use("key", "door");
    moves.Click("doorway");

    moves.Use("matches", "candle");
    moves.PauseAt("reading");
    WinMiniGame(player, "tome", SolvePairs);
    moves.Take("coin");
    moves.Take("desk_coin");
    moves.Use("bobbin", "tangle");
    moves.Take("thread");
    moves.Use("thread", "restorer");
    moves.Listen("farewell");
    moves.AwaitEnd();
}

} // namespace Testing
