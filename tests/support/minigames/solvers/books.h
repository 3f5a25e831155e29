#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

/// Packs the bundled game's books, from the way they stand at the start. A book to be laid down is turned while held.
void SolveBooks(MiniGamePlayer& player);
void SolveBooksByDrags(MiniGamePlayer& player);

} // namespace Testing
