#include "engine/input/keyboard_device.h"

namespace Engine
{
bool CWinKeyboard::GetState(KeyStates& keys)
{
    keys = m_keys;
    return true;
}

void CWinKeyboard::KeyDown(Key key)
{
    if (HasKeyState(key))
        m_keys[static_cast<int>(key)] = true;
}

void CWinKeyboard::KeyUp(Key key)
{
    if (HasKeyState(key))
        m_keys[static_cast<int>(key)] = false;
}
} // namespace Engine
