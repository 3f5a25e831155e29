#pragma once

#include "game/chapter/fwd.h"

/// Makes a location the handler of the block that names its place file, and gives it the block's settings.
/// Throws when there is no such location, and when a connection into the block asks nothing of it.
void BindLocationBlock(CPartGame& game, LogicSDK::CLogicBlock& block);
