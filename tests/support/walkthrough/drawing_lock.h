#pragma once

#include "tests/support/game/player.h"

namespace Testing
{

/// Draws one of the six signs on Idris's slate, that many pixels across, in so many moves a side, and keeps the button
/// down.
void TraceSign(Player& player, int sign, float size = 240, int movesPerSide = 24);
/// The same, then lets go and waits for the lock.
void DrawSign(Player& player, int sign, float size = 240, int movesPerSide = 24);
void SolveDrawingLock(Player& player, int firstSign = 0);

} // namespace Testing
