#pragma once

#include "tests/support/minigames/mini_game_player.h"

#include <functional>

class CFifteenCirclePart;
class FifteenOrder;

namespace Testing
{

/// Drags the ring round, by a point on its band, until it stands at that angle, give or take whole turns.
void TurnFifteenRing(MiniGamePlayer& player, const CFifteenCirclePart& ring, float angle);

/// Ends as the last cell is let go, which sets the rings spinning.
void SlideFifteenCells(MiniGamePlayer& player);
/// Slides cells, one at least, until their order is one that `reached` takes.
void SlideFifteenCellsUntil(MiniGamePlayer& player, const std::function<bool(const FifteenOrder&)>& reached);
/// Ends with the rings standing still after their spin.
void SlideFifteenCellsHome(MiniGamePlayer& player);
/// Ends as the last ring locks.
void TurnFifteenRingsHome(MiniGamePlayer& player);
void SolveFifteen(MiniGamePlayer& player);

} // namespace Testing
