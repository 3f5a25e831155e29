#pragma once

#include "tests/support/game/player.h"

namespace Testing
{

/// Drags a lever to a stop, counted from the top; it may still be gliding there.
void DragLever(Player& player, std::string_view name, int stop);
/// The same, and waits until it rests.
void MoveLever(Player& player, std::string_view name, int stop);
/// For the levers "lever1" to "lever4".
void SolveLevers(Player& player);

} // namespace Testing
