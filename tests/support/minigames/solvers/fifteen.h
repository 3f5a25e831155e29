#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

/// Ends with the rings standing still after their spin.
void SlideFifteenCellsHome(MiniGamePlayer& player);
void SolveFifteen(MiniGamePlayer& player);

} // namespace Testing
