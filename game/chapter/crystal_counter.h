#pragma once

#include "game/chapter/fwd.h"

/// The player's coins, in the counter box of the inventory panel.
void DrawCrystalCounter(const CPartGame& game);
/// How far the box stands out above the panel.
int GetInventoryTopHeight(const CPartGame& game);
void FlyToCrystalCounter(CPartGame& game, CQuestObject& coin);
