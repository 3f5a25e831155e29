#pragma once

#include "tests/support/minigames/mini_game_player.h"

namespace Testing
{

/// Fits every piece, and leaves the items.
void AssemblePictures(MiniGamePlayer& player);
void SolvePicturePuzzle(MiniGamePlayer& player);

} // namespace Testing
