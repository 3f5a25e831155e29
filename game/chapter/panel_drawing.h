#pragma once

#include "game/chapter/fwd.h"

/// Draws the inventory and, sliding up over it, the list to find, each with the coin counter.
void DrawPanel(CPartGame& game);
