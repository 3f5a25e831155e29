#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

/// Stands the spiders of each bundled web in rows of three, carrying each with two clicks or with a drag.
void SolveSpiders(MiniGamePlayer& player);
void SolveSpidersByDrags(MiniGamePlayer& player);
/// Only the web that stands now.
void SolveOneWeb(MiniGamePlayer& player);

} // namespace Testing
