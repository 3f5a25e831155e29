#include "tests/support/minigames/solvers/spiders.h"

#include "game/minigames/spiders.h"
#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

namespace
{

void SolveWeb(MiniGamePlayer& player, MiniGamePlayer::Carrying way)
{
    const CMiniGameSpiders& game = player.Game<CMiniGameSpiders>();
    player.WaitUntil([&] { return !game.IsChangingStage(); });
    const std::vector<SpiderWeb::Spider>& spiders = game.GetWeb().GetSpiders();
    for (int index = 0; index < std::ssize(spiders) && !game.IsChangingStage() && !game.IsCompleted(); ++index)
        player.Carry(spiders[index].center, {350 + index % 3 * 90, 198 + index / 3 * 80}, way);
}

void Solve(MiniGamePlayer& player, MiniGamePlayer::Carrying way)
{
    constexpr int kStages = 3;
    for (int stage = 0; stage < kStages && !player.Game().IsCompleted(); ++stage)
        SolveWeb(player, way);
}

} // namespace

void SolveOneWeb(MiniGamePlayer& player)
{
    SolveWeb(player, MiniGamePlayer::Carrying::ByClicks);
}

void SolveSpiders(MiniGamePlayer& player)
{
    Solve(player, MiniGamePlayer::Carrying::ByClicks);
}

void SolveSpidersByDrags(MiniGamePlayer& player)
{
    Solve(player, MiniGamePlayer::Carrying::ByDrag);
}

} // namespace Testing
