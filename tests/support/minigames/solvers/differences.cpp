#include "tests/support/minigames/solvers/differences.h"

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

void SolveDifferences(MiniGamePlayer& player)
{
    for (const CPlaceObjectNode& object : player.Place().GetLayer("objects").GetObjects())
        player.Click(Engine::CPoint::FromVector2(object.GetCenter()));
}

} // namespace Testing
