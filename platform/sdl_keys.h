#pragma once

// For the platform layer only.

#include "platform/virtual_key.h"

#include <SDL.h>

namespace Platform
{
/// The key at that position on a US keyboard, modifiers with their side.
VirtualKey KeyAtPosition(SDL_Scancode position);

/// The key of an event: by the user's layout and Num Lock, modifiers without their side.
VirtualKey KeyOfEvent(const SDL_Keysym& key);
} // namespace Platform
