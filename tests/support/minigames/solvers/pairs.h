#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

/// Picks the pair of this deal, and waits for the next deal or the win.
void FindThePair(MiniGamePlayer& player);
void SolvePairs(MiniGamePlayer& player);

} // namespace Testing
