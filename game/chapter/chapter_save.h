#pragma once

#include "game/chapter/fwd.h"

/// Runs everything pending to its end, so that the state can be saved.
void SettleForSave(CPartGame& game, bool finishMiniGame);

/// Writes the chapter's state, or reads it into a chapter that has just started. A damaged record throws.
void SerializeChapter(CPartGame& game, Engine::CArchive& archive);
