#pragma once

#include "game/chapter/fwd.h"

struct StepState;

/// The cursor is over no quest object, or over none that the tutorial lets be clicked now. A click there is a miss, or
/// leaves a close-up; just above the panel it goes back.
void PointAtEmptySpace(CPartGame& game, StepState& state);
