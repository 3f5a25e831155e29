#pragma once

#include "engine/geometry/vector.h"
#include "game/chapter/fwd.h"

struct StepState;

/// The cursor is over no quest object. A click there is a miss, or leaves a close-up; just above the panel it goes
/// back.
void PointAtEmptySpace(CPartGame& game, StepState& state);
/// A click in a lock that took nothing reads as one on empty space: it counts as a miss, the miss sounds and its ring
/// shows at `screenPoint`. Nothing else changes.
void ShowMissInLock(CPartGame& game, const Engine::CVector2& screenPoint);
