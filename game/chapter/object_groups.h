#pragma once

#include "game/chapter/fwd.h"

// What the chapter's document says of its quest objects through connections rather than properties.

/// Makes the objects that a counter block counts the parts of the object that holds the count.
void LinkObjectGroups(const CPartGame& game);
/// Makes whatever a connection picks up an inventory object.
void FlagPickupObjects(const CPartGame& game);
