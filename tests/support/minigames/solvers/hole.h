#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

void SolveHole(MiniGamePlayer& player);

} // namespace Testing
