#include "tests/support/minigames/solvers/rad.h"

#include "game/minigames/rad.h"
#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

void SolveRad(MiniGamePlayer& player)
{
    const CMiniGameRad& game = player.Game<CMiniGameRad>();
    const PlaceNodeList stones = player.Place().GetLayer("Stones").GetObjects();
    const auto uncover = [&](int stone) {
        player.Click(Engine::CPoint::FromVector2(stones[stone].GetCenter()));
        player.WaitUntil([&] { return game.GetShownImage(stone).has_value(); });
        return *game.GetShownImage(stone);
    };

    std::map<int, std::vector<int>> stonesByImage;
    for (int stone = 0; stone < stones.GetCount(); stone += 2)
    {
        const int first = uncover(stone);
        const int second = uncover(stone + 1);
        if (first == second)
            continue;
        stonesByImage[first].push_back(stone);
        stonesByImage[second].push_back(stone + 1);
        player.WaitUntil([&] { return !game.GetShownImage(stone) && !game.GetShownImage(stone + 1); });
        // The last of the fade must be over before a stone turns again.
        player.Wait(0.1);
    }
    for (const auto& [image, pair] : stonesByImage)
        for (const int stone : pair)
            uncover(stone);
}

} // namespace Testing
