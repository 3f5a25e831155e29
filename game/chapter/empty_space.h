#pragma once

#include "engine/geometry/fwd.h"
#include "game/chapter/fwd.h"

struct StepState;

/// Beside the close-up's frame or circle, in location coordinates; never for a location that has neither.
bool IsOutsideCloseUp(const CLocation& location, const Engine::CVector2& point);

/// The cursor is over no quest object, or over none that the tutorial lets be clicked now. A click there is a miss, or
/// leaves a close-up; just above the panel it goes back.
void PointAtEmptySpace(CPartGame& game, StepState& state);
