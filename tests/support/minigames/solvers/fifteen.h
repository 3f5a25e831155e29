#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

/// Ends with the rings standing still after their spin.
void SlideFifteenCellsHome(MiniGamePlayer& player);
/// Ends as the last ring locks.
void TurnFifteenRingsHome(MiniGamePlayer& player);
void SolveFifteen(MiniGamePlayer& player);

} // namespace Testing
