#pragma once

#include "game/chapter/fwd.h"

/// Lands everything that is on its way to the inventory, the list to find or the coin counter.
void FinishPendingFlights(CPartGame& game, double time, double step);
