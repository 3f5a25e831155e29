#pragma once

#include "tests/support/game/player.h"

namespace Testing
{

/// Drags the Observatory's dial from where it stands to that hour and lets go. It does not wait for the snap.
void TurnDial(Player& player, int hour);
/// The same, until the lock has answered.
void SetDial(Player& player, int hour);
/// From no light lit.
void SolveCircleLock(Player& player);

} // namespace Testing
