#include "tests/support/walkthrough/mini_game_move.h"

#include "engine/core/exception.h"
#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

void WinMiniGame(Player& player, std::string_view entrance, const std::function<void(MiniGamePlayer&)>& solve)
{
    MiniGamePlayer hand(player.Runner());
    player.Click(entrance);
    if (!player.WaitUntil([&] { return hand.IsRunning(); }))
        throw Engine::CException("'%s' started no mini-game", entrance);
    hand.WaitUntilOpen();
    solve(hand);
    if (!player.WaitUntil([&] { return !hand.IsRunning(); }))
        throw Engine::CException("The mini-game of '%s' was not won", entrance);
    player.Settle();
}

} // namespace Testing
