#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

/// Drags aside whatever lies over the key, and answers for where it lies.
Engine::CPoint UncoverHoleKey(MiniGamePlayer& player);
void SolveHole(MiniGamePlayer& player);

} // namespace Testing
