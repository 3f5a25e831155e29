#pragma once

#include "engine/core/string.h"
#include "engine/geometry/rect.h"

/// What the chapter tells a mini-game that it starts, most of it from the properties of the starting block.
struct MiniGameStart
{
    /// The registered name, such as "CMiniGamePipes".
    Engine::CString className{};
    Engine::CString placeFile{};
    /// The frame with the close, skip and hint buttons.
    Engine::CString menuPlaceFile{};
    /// Empty for no particle file.
    Engine::CString glimFile{};
    Engine::CString stringParam{};
    int32_t intParam = -1;
    /// Already localised.
    Engine::CString hintText{};
    /// For the play statistics and for messages.
    Engine::CString blockName{};
    int32_t chapterNumber = 0;
    /// The inventory panel; the puzzle is centred in what it leaves of the screen.
    Engine::CRect reservedRect{};

    /// Cleared, the game cannot be won, only closed.
    bool canComplete = true;
    bool skipAllowed = true;
    /// "MiniGameDisableZoomIn" of the starting connection.
    bool noZoomIn = false;
    /// "MiniGameDelayBlackBelow": the chapter darkens after the opening instead of with it.
    bool delayBlackBelow = false;
};
