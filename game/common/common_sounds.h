#pragma once

/// The sounds of all buttons. Both are silent while there is no game application.
void PlayClickSound();
void PlayHoverSound();
