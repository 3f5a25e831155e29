#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

void SolvePairs(MiniGamePlayer& player);

} // namespace Testing
