#pragma once

#include "game/chapter/fwd.h"

/// Writes every conversation of the chapter to the log.
void DumpDialogs(const CPartGame& game);

/// Writes the logic documents, as they stand, into the folder "logic_check" if there is one.
void DumpLogic(const CPartGame& game);
