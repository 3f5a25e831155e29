#pragma once

#include "game/chapter/fwd.h"

/// Draws the chapter's screen from back to front.
void DrawChapter(CPartGame& game);
