#pragma once

#include <cstdint>

/// What the cursor should say. These are the values of the block property "CursorType"; any other shows the finger.
enum class CursorKind : int32_t
{
    None = -1,
    Active = 0,
    Zoom = 1,
    ZoomIn = 2,
    Location = 3,
    Talk = 4,
    Frozen = 5,
    Finger = 6,
    Take = 7,
    Chalk = 8,
    Grab = 9,
    Back = 10,
    Link = 12,
};
