#pragma once

#include "tests/support/game/player.h"

namespace Testing
{

/// Of the map lock that is open in the current location; cells are counted row by row.
void ClickMapCell(Player& player, int cell);
void PointAtMapCell(Player& player, int cell);
/// Whether the cell's outline shows, as it does under the pointer.
bool IsMapCellOutlined(Player& player, int cell);
/// Whether the cell has begun to light up.
bool IsMapCellLit(Player& player, int cell);

} // namespace Testing
