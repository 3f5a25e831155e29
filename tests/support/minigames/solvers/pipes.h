#pragma once

#include "tests/support/minigames/mini_game_player.h"

#include <vector>

class CMiniGamePipes;

namespace Testing
{

/// The cells to click, one click a quarter turn, that solve the field from where it stands.
std::vector<int> PipeClicksToSolve(const CMiniGamePipes& game);
void SolvePipes(MiniGamePlayer& player);

} // namespace Testing
