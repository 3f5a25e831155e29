#include "tests/support/minigames/solvers/pairs.h"

#include "game/minigames/pairs.h"

namespace Testing
{

void FindThePair(MiniGamePlayer& player)
{
    const auto& game = player.Game<CMiniGamePairs>();
    const auto isDealt = [&] {
        return std::ranges::none_of(game.GetCards(), &CMiniGamePairs::CPairsCard::fadeOutRequested);
    };
    const int found = game.GetFoundCount();
    for (int card = 0; card < std::ssize(game.GetCards()) && game.GetFoundCount() == found; ++card)
        if (game.IsInPair(card))
            player.Click(game.GetCards()[card].position);
    player.WaitUntil([&] { return game.IsCompleted() || (game.GetFoundCount() > found && isDealt()); });
}

void SolvePairs(MiniGamePlayer& player)
{
    while (!player.Game().IsCompleted())
        FindThePair(player);
}

} // namespace Testing
