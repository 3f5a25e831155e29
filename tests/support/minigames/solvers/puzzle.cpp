#include "tests/support/minigames/solvers/puzzle.h"

#include "game/minigames/puzzle.h"
#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

void SolvePuzzle(MiniGamePlayer& player)
{
    int line = 0;
    for (const CPlaceObjectNode& slot : player.Place().GetLayer("objects_win").GetObjects())
    {
        const Engine::CPoint from = player.Game<CMiniGamePuzzle>().GetLineCenter(line++);
        const Engine::CPoint to = Engine::CPoint::FromVector2(slot.GetCenter());
        if (from == to)
            continue;
        player.Click(from);
        player.Click(to);
    }
}

} // namespace Testing
