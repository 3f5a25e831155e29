#pragma once

#include "game/chapter/debug_switches.h"
#include "game/chapter/fwd.h"

/// Draws what the switches ask for: the outlines of the quest objects, and the frame rate with the state of the input.
void DrawDebugAids(const CPartGame& game, const DebugSwitches& switches);
