#include "tests/support/minigames/solvers/mirror.h"

#include "game/minigames/mirror.h"
#include "tests/support/minigames/solvers/grab_point.h"

using namespace Engine;

namespace Testing
{

bool CarryShard(MiniGamePlayer& player, int index, CPoint to, MiniGamePlayer::Carrying way)
{
    const auto& game = player.Game<CMiniGameMirror>();
    const CPoint from = game.GetPieces()[index].position;
    const CPoint end = from + game.GetPieces()[index].GetSize();
    const std::optional<CPoint> grip =
        FindGrabPoint({from.x, from.y, end.x, end.y}, [&](CPoint point) { return game.FindPieceAt(point) == index; });
    if (!grip)
        return false;
    player.Carry(*grip, *grip + to - from, way);
    return true;
}

namespace
{

void Solve(MiniGamePlayer& player, MiniGamePlayer::Carrying way)
{
    const auto& game = player.Game<CMiniGameMirror>();
    // From the top down; picking a shard up reorders only those above it.
    for (int index = static_cast<int>(game.GetPieces().size()) - 1; index >= 0; --index)
        if (!game.GetPieces()[index].IsPlaced())
            CarryShard(player, index, game.GetPieces()[index].GetHome(), way);
    player.WaitUntil([&] { return game.IsCompleted(); }, 1);
}

} // namespace

void SolveMirror(MiniGamePlayer& player)
{
    Solve(player, MiniGamePlayer::Carrying::ByClicks);
}

void SolveMirrorByDrags(MiniGamePlayer& player)
{
    Solve(player, MiniGamePlayer::Carrying::ByDrag);
}

} // namespace Testing
