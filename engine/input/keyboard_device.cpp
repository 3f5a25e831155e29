#include "engine/input/keyboard_device.h"

namespace Engine
{
bool CWinKeyboard::GetState(KeyStates& keys)
{
    for (size_t index = 0; index < keys.size(); ++index)
        keys[index] = m_keys[index] || m_pressedSinceReading[index];
    m_pressedSinceReading = {};
    return true;
}

void CWinKeyboard::KeyDown(Key key)
{
    if (!HasKeyState(key))
        return;
    m_keys[static_cast<int>(key)] = true;
    m_pressedSinceReading[static_cast<int>(key)] = true;
}

void CWinKeyboard::KeyUp(Key key)
{
    if (HasKeyState(key))
        m_keys[static_cast<int>(key)] = false;
}
} // namespace Engine
