#include "tests/support/minigames/solvers/constellation.h"

#include "game/minigames/constellation.h"
#include "tests/support/minigames/mini_game_player.h"

using namespace Engine;

namespace Testing
{

void TraceFigure(MiniGamePlayer& player)
{
    const auto& game = player.Game<CMiniGameConstellation>();
    const int figure = game.GetFigureIndex();
    const CSpline outline = player.Place().GetLayer("Stars").GetObjects()[figure].GetWorldSpline();
    for (int32_t star = 1; star < outline.GetPointCount(); ++star)
        player.Click(CPoint::FromVector2(outline.GetPoint(star).position.XY()));
    player.WaitUntil([&] { return game.IsCompleted() || game.GetFigureIndex() > figure; });
}

void SolveConstellation(MiniGamePlayer& player)
{
    while (!player.Game().IsCompleted())
        TraceFigure(player);
}

} // namespace Testing
