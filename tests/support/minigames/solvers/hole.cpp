#include "tests/support/minigames/solvers/hole.h"

#include "game/minigames/hole.h"

using namespace Engine;

namespace Testing
{

CPoint UncoverHoleKey(MiniGamePlayer& player)
{
    const auto& game = player.Game<CMiniGameHole>();
    const CPoint key = player.CenterOf("Items", game.GetKeyName());
    const CPoint corner = player.Place().GetLayer("Rect").GetObjects()[0].GetPixelRect().TopLeft();
    const auto isKeyCovered = [&] {
        return game.GetItems()[game.FindItemAt(key).value()].object->GetName() != game.GetKeyName();
    };
    for (size_t moves = 0; moves < game.GetItems().size() && isKeyCovered(); ++moves)
        player.Drag(key, corner);
    return key;
}

void SolveHole(MiniGamePlayer& player)
{
    player.Click(UncoverHoleKey(player));
}

} // namespace Testing
