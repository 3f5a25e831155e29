#pragma once

/// The sounds of the front end's buttons. Both are silent while there is no game application.
void PlayClickSound();
void PlayHoverSound();
