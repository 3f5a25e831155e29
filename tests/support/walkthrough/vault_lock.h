#pragma once

#include "tests/support/game/player.h"

namespace Testing
{

/// Gems and their rows count from 1.
void InsertVaultGem(Player& player, int number);
/// Rolls the two wheels of a row on by the two digits of `clicks`.
void RollVaultWheels(Player& player, int number, int clicks);

} // namespace Testing
