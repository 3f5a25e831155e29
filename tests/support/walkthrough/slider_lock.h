#pragma once

#include "tests/support/game/player.h"

namespace Testing
{

/// Drags a slider's handle to a stop, counted from the top, and waits until it rests.
void MoveSlider(Player& player, std::string_view name, int stop);

} // namespace Testing
