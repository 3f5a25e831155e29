#pragma once

#include "tests/support/game/player.h"

namespace Testing
{

/// On the left plate.
void LayGemOnScales(Player& player, std::string_view gem);
/// Moves weights until the right plate holds that mass.
void LoadScales(Player& player, int mass);
/// Both, and waits for the stamped gem.
void WeighGem(Player& player, std::string_view gem, int mass);

} // namespace Testing
