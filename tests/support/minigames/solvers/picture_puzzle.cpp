#include "tests/support/minigames/solvers/picture_puzzle.h"

#include "game/minigames/picture_puzzle.h"

#include <ranges>

namespace Testing
{

void AssemblePictures(MiniGamePlayer& player)
{
    // From the top down, so that each piece is in plain view when its turn comes.
    for (const auto& picture : player.Game<CMiniGamePicturePuzzle>().GetPictures() | std::views::reverse)
        for (const CPicturePuzzlePiece& piece : picture.pieces | std::views::reverse)
            if (piece.movable && piece.GetKind() == CPicturePuzzlePiece::Kind::Piece)
                player.Drag(piece.position, piece.GetHome());
}

void SolvePicturePuzzle(MiniGamePlayer& player)
{
    AssemblePictures(player);
    const auto& game = player.Game<CMiniGamePicturePuzzle>();
    for (size_t index = 0; index < game.GetPictures().size(); ++index)
        if (const auto& picture = game.GetPictures()[index]; picture.pieces.back().movable)
            player.Drag(picture.pieces.back().position, picture.itemPlace);
    player.WaitUntil([&] { return game.IsCompleted(); }, 1);
}

} // namespace Testing
