#pragma once

#include <cstdint>

/// The controls of the bar at the bottom of the screen.
enum class HudControl : int32_t
{
    Coins = 1002,
    Map = 1003,
    Hint = 1004,
    Notebook = 1005,
    MessageLine = 1006,
    Back = 1007,
    MessageFrame = 1008,
    ScrollLeft = 1009,
    ScrollRight = 1010,
    Guide = 1011,
};

/// The menu button beside the inventory panel, and the strip that stands in for it on the map.
enum class MenuButtonControl : int32_t
{
    Menu = 1001,
    LeftCorner = 1002,
    Coins = 1003,
    RightCorner = 1004,
    SecondMenu = 1005,
};
