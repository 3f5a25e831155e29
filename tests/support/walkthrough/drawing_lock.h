#pragma once

#include "tests/support/game/player.h"

#include <span>

namespace Testing
{

/// Where a point of a sign, in a square of 100, lies on the slate's place when the sign is that many pixels across.
Engine::CPoint OnSign(const Player& player, const Engine::CVector2& point, float size = 240);
/// Draws a stroke through these corners, in a square of 100, on Idris's slate, that many pixels across, in so many
/// moves a side, and keeps the button down. The button goes down at the first corner; with one move a side the pointer
/// jumps from corner to corner.
void TraceStroke(Player& player, std::span<const Engine::CVector2> corners, float size = 240, int movesPerSide = 24);
/// The same through the corners of one of the six signs.
void TraceSign(Player& player, int sign, float size = 240, int movesPerSide = 24);
/// The same, then lets go and waits for the lock.
void DrawSign(Player& player, int sign, float size = 240, int movesPerSide = 24);
void SolveDrawingLock(Player& player, int firstSign = 0);

} // namespace Testing
