#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

void SolveDice(MiniGamePlayer& player);

} // namespace Testing
