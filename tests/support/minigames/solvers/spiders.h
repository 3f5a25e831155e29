#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

/// Stands the spiders of each bundled web in rows of three.
void SolveSpiders(MiniGamePlayer& player, MiniGamePlayer::Carrying way = MiniGamePlayer::Carrying::ByClicks);

} // namespace Testing
