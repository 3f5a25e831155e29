#pragma once

#include "tests/support/walkthrough/moves.h"

namespace Testing
{

/// From the House's studio through the attic's four locks and back, with the loom's pattern.
void PlayAttic(Player& player, const Moves& moves);

} // namespace Testing
