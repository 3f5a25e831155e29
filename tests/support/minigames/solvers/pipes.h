#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

void SolvePipes(MiniGamePlayer& player);

} // namespace Testing
