#include "tests/support/minigames/solvers/dice.h"

#include "engine/core/exception.h"
#include "game/minigames/dice.h"

#include <ranges>

namespace Testing
{
namespace
{

constexpr int kMostMoves = 300;

/// The cell that takes the most.
int ChooseMove(const DiceBoard& board)
{
    return std::ranges::max(std::views::iota(0, board.GetCellCount()), {}, [&](int cell) {
        return board.CollectCaptures(board.GetPosition(cell), DiceBoard::Side::Player).size();
    });
}

} // namespace

void SolveDice(MiniGamePlayer& player)
{
    const auto& game = player.Game<CMiniGameDice>();
    for (int move = 0; move < kMostMoves; ++move)
    {
        player.WaitUntil([&] {
            return game.IsCompleted() ||
                   (game.IsWaitingForPlayer() && game.GetBoard().CanCapture(DiceBoard::Side::Player));
        });
        if (game.IsCompleted())
            return;
        player.Click(game.GetCellCenter(ChooseMove(game.GetBoard())));
    }
    throw Engine::CException("The dice game was not won in %d moves", kMostMoves);
}

} // namespace Testing
