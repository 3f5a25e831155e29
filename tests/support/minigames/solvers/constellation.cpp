#include "tests/support/minigames/solvers/constellation.h"

#include "game/minigames/constellation.h"
#include "tests/support/minigames/mini_game_player.h"

using namespace Engine;

namespace Testing
{

void SolveConstellation(MiniGamePlayer& player)
{
    const auto& game = player.Game<CMiniGameConstellation>();
    const PlaceNodeList figures = player.Place().GetLayer("Stars").GetObjects();
    for (int figure = game.GetFigureIndex(); figure < figures.GetCount(); ++figure)
    {
        player.WaitUntil([&] { return game.GetFigureIndex() == figure; });
        const CSpline outline = figures[figure].GetWorldSpline();
        for (int32_t star = 1; star < outline.GetPointCount(); ++star)
            player.Click(CPoint::FromVector2(outline.GetPoint(star).position.XY()));
    }
}

} // namespace Testing
