#pragma once

#include "tests/support/game/player.h"

namespace Testing
{

/// Of the map lock that is open in the current location; cells are counted row by row.
void ClickMapCell(Player& player, int cell);
/// Waits for the lights to go out, too.
void SolveMap(Player& player);

} // namespace Testing
