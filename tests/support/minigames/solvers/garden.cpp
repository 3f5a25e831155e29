#include "tests/support/minigames/solvers/garden.h"

#include "game/minigames/garden.h"
#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

void SolveGarden(MiniGamePlayer& player)
{
    // A click may miss a butterfly, or scare one that was in the way, so it is simply tried again.
    constexpr int kMostTries = 400;
    const auto& game = player.Game<CMiniGameGarden>();
    for (int tries = 0; tries < kMostTries && !game.IsCompleted(); ++tries)
    {
        const auto wanted = std::ranges::find_if(game.GetItems(), [&](const auto& item) {
            return item->GetGroup() == game.GetWantedGroup() && !item->IsCollected();
        });
        if (wanted != game.GetItems().end())
            player.Click(Engine::CPoint::FromVector2((*wanted)->GetPosition()));
        player.Wait(0.2);
    }
}

} // namespace Testing
