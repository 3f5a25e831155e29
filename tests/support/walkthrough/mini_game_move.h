#pragma once

#include "tests/support/game/player.h"

namespace Testing
{

class MiniGamePlayer;

/// Clicks the object that starts a mini-game, wins it with the solver and comes back to the chapter. Else it throws.
void WinMiniGame(Player& player, std::string_view entrance, const std::function<void(MiniGamePlayer&)>& solve);

} // namespace Testing
