#pragma once

/// What the debug keys have switched on.
struct DebugSwitches
{
    bool overlay = false;
    bool outlines = false;
    /// Outlines only round what can be clicked.
    bool onlyActiveOutlines = false;
    /// The game is quitting and is not to be saved.
    bool skipSave = false;
};
