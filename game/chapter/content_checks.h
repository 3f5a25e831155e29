#pragma once

#include "game/chapter/fwd.h"

/// Writes the authoring faults of a loaded chapter to the log. Throws when a sound is missing or misplaced.
void CheckChapterContent(const CPartGame& game);
