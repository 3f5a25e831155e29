// The Night Library.

#include "tests/support/minigames/solvers/books.h"
#include "tests/support/minigames/solvers/pairs.h"
#include "tests/support/walkthrough/library_locks.h"
#include "tests/support/walkthrough/mini_game_move.h"
#include "tests/support/walkthrough/moves.h"

// The Night Library.

namespace Testing
{
namespace
{

void PlayStacks(Player& player, const Moves& moves)
{
    moves.Listen("arrival");
    moves.PauseAt("stacks");
    moves.Take("coin");
    moves.Take("high_coin");
    moves.Take("book_2");
    moves.Take("skull1");
    moves.PauseAt("volume");
    WinMiniGame(player, "muddle", SolveBooks);
    moves.Search("trolley", "matches");

    moves.Click("atlas");
    ShelveVolume(player, "book_2");
    // The shelf keeps which volumes stand on it.
    moves.PauseAt("atlas");
    moves.Click("exit");
    moves.Use("key", "door");
    moves.Click("doorway");
}

void PlayReadingRoom(Player& player, const Moves& moves)
{
    moves.Use("matches", "candle");
    moves.PauseAt("reading");
    moves.Take("coin");
    moves.Take("desk_coin");
    moves.Take("skull2");
    WinMiniGame(player, "tome", SolvePairs);
    moves.PauseAt("moths");
    moves.Back();
}

void SortTheAtlas(Player& player, const Moves& moves)
{
    moves.Click("atlas");
    ShelveVolume(player, "book_4");
    moves.PauseAt("volumes");
    SortVolumes(player);
    moves.PauseAt("sorted");
    moves.Take("skull3");
    moves.Click("exit");
    moves.Click("doorway");
}

void TurnTheSkulls(Player& player, const Moves& moves)
{
    moves.Click("niche");
    PlaceSkull(player, "skull1", 1);
    // The room shows the skull in its place.
    moves.Click("exit");
    moves.PauseAt("a skull placed");
    moves.Click("niche");
    PlaceSkull(player, "skull2", 2);
    PlaceSkull(player, "skull3", 3);
    // By the plaque alone (see SolveSkulls), counting from the left: the first twice, the second four times, the
    // fourth twice and the third six times. Left in the middle of its last turn, the first skull must come back at
    // rest where the turn would end.
    TurnSkull(player, 0, 1);
    ClickSkull(player, 0);
    player.Wait(0.1);
    moves.PauseAt("skulls");
    player.Wait(0.3);
    TurnSkull(player, 1, 4);
    TurnSkull(player, 3, 2);
    TurnSkull(player, 2, 6);
    CheckEyes(player);
    moves.PauseAt("eyes");
    moves.Await("the reading room", [&] { return player.Location() == "reading"; });
    player.Settle();
    moves.PauseAt("niche");
}

void OpenTheChest(Player& player, const Moves& moves)
{
    moves.Click("chest");
    TurnKeyToItsPane(player, "square");
    // The keys start again from white.
    moves.PauseAt("chest");
    SolveChest(player);
    moves.Await("the spool", [&] { return player.Sees("bobbin"); });
    player.Wait(1);
    moves.PauseAt("open");
    moves.Take("bobbin");
    moves.Click("exit");
    moves.PauseAt("spool");
}

} // namespace

void PlayChapter6(Player& player, const Pause& pause)
{
    const Moves moves(player, pause);
    PlayStacks(player, moves);
    PlayReadingRoom(player, moves);
    SortTheAtlas(player, moves);
    TurnTheSkulls(player, moves);
    OpenTheChest(player, moves);
    moves.Use("bobbin", "tangle");
    moves.Take("thread");
    moves.PauseAt("wound");
    moves.Use("thread", "restorer");
    moves.Listen("farewell");
    moves.AwaitEnd();
}

} // namespace Testing
