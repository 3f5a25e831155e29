#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

void SolveFifteen(MiniGamePlayer& player);

} // namespace Testing
