#pragma once

#include "game/chapter/fwd.h"

/// Once a frame: moves the scenes and particles, which have to be smooth. It never touches the logic.
void AnimateChapter(CPartGame& game, double step);
