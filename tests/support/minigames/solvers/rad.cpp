#include "tests/support/minigames/solvers/rad.h"

#include "game/minigames/rad.h"
#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

namespace
{

/// Clicks a stone and waits for its image to come up.
int Uncover(MiniGamePlayer& player, int stone)
{
    const CMiniGameRad& game = player.Game<CMiniGameRad>();
    player.Click(Engine::CPoint::FromVector2(player.Place().GetLayer("Stones").GetObjects()[stone].GetCenter()));
    player.WaitUntil([&] { return game.GetShownImage(stone).has_value(); });
    return *game.GetShownImage(stone);
}

/// Waits for two stones that did not match to close again.
void WaitForClosing(MiniGamePlayer& player, int first, int second)
{
    const CMiniGameRad& game = player.Game<CMiniGameRad>();
    player.WaitUntil([&] { return !game.GetShownImage(first) && !game.GetShownImage(second); });
    // The last of the fade must be over before a stone turns again.
    player.Wait(0.1);
}

} // namespace

void SolveRad(MiniGamePlayer& player)
{
    const int count = player.Place().GetLayer("Stones").GetObjects().GetCount();
    std::map<int, std::vector<int>> stonesByImage;
    for (int stone = 0; stone < count; stone += 2)
    {
        const int first = Uncover(player, stone);
        const int second = Uncover(player, stone + 1);
        if (first == second)
            continue;
        stonesByImage[first].push_back(stone);
        stonesByImage[second].push_back(stone + 1);
        WaitForClosing(player, stone, stone + 1);
    }
    for (const auto& [image, pair] : stonesByImage)
        for (const int stone : pair)
            Uncover(player, stone);
}

void FindARadPair(MiniGamePlayer& player)
{
    const CMiniGameRad& game = player.Game<CMiniGameRad>();
    std::vector<int> hidden;
    for (int stone = 0; stone < player.Place().GetLayer("Stones").GetObjects().GetCount(); ++stone)
        if (!game.GetShownImage(stone))
            hidden.push_back(stone);
    for (size_t other = 1; other < hidden.size(); ++other)
    {
        const int image = Uncover(player, hidden.front());
        if (Uncover(player, hidden[other]) == image)
        {
            // The pair is told apart from a miss in the step after the second stone turns.
            player.Wait(0.1);
            return;
        }
        WaitForClosing(player, hidden.front(), hidden[other]);
    }
}

} // namespace Testing
