#pragma once

#include "game/chapter/fwd.h"

/// Brings the map's entries up to date, lets the new ones appear one after another, and fades the map in.
void RevealNewMapLocations(CPartGame& game);
