#pragma once

#include "tests/support/walkthrough/moves.h"

namespace Testing
{

// The Observatory as far as each of its locks: from the first frame, and from the opened door.
void ReachCircleLock(const Moves& moves);
void ReachDrawingLock(const Moves& moves);

} // namespace Testing
