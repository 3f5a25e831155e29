#pragma once

/// Makes the main menu's dialogs, and the controls that they are built from, known by name. May be called again.
void RegisterMainMenuClasses();
