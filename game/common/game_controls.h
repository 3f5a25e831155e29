#pragma once

/// Makes the dialogs, labels and buttons that all screens share known by name, with the engine's controls and the
/// classes of place files. May be called more than once.
void RegisterGameControls();
