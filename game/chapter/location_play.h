#pragma once

#include "game/chapter/fwd.h"

struct StepState;

/// The step's work while a location is on screen: hover and clicks in the scene, the panel, and the dialogs.
void PlayLocation(CPartGame& game, StepState& state);
