#pragma once

#include "engine/input/key.h"
#include "platform/virtual_key.h"

namespace Engine
{
/// Key::None for a key without a code. Shift, Control and Alt have one only as a left or a right key.
Key VirtualKeyToKeyCode(Platform::VirtualKey key);
} // namespace Engine
