#pragma once

#include "game/chapter/fwd.h"

/// The open tasks of a location and of all that plain clicks lead to from it.
int CountLocationTasks(const CPartGame& game, const CLocation& location);
