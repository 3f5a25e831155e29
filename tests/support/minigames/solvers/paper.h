#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

/// A point at which the scrap is the foremost one, unless it is covered.
std::optional<Engine::CPoint> FindScrap(MiniGamePlayer& player, int id);
void SolvePaper(MiniGamePlayer& player);

} // namespace Testing
