#include "tests/support/minigames/solvers/paper.h"

#include "game/minigames/paper.h"
#include "tests/support/minigames/solvers/grab_point.h"

using namespace Engine;

namespace Testing
{

std::optional<CPoint> FindScrap(MiniGamePlayer& player, int id)
{
    const auto& game = player.Game<CMiniGamePaper>();
    return FindGrabPoint(game.GetPieces()[id].GetRect(), [&](CPoint point) { return game.FindPieceAt(point) == id; });
}

void SolvePaper(MiniGamePlayer& player)
{
    const auto& game = player.Game<CMiniGamePaper>();
    for (size_t round = 0; round < game.GetPieces().size(); ++round)
        for (const CPaperPiece& piece : game.GetPieces())
            if (!game.IsCompleted() && piece.position != piece.GetHome())
                if (const std::optional<CPoint> grip = FindScrap(player, piece.GetID()))
                    player.Drag(*grip, *grip + piece.GetHome() - piece.position);
    player.WaitUntil([&] { return game.IsCompleted(); }, 1);
}

} // namespace Testing
