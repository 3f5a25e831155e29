#pragma once

/// Makes the front end's controls and the options dialog known by name. May be called more than once.
void RegisterMenuControls();
