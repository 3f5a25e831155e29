#include "engine/input/mouse_device.h"

#include <utility>

namespace Engine
{
CWinMouse::CWinMouse(CursorReader readCursor) : m_readCursor(std::move(readCursor)) {}

bool CWinMouse::GetState(CPoint position, MouseReading& reading)
{
    const CPoint movement = (m_readCursor ? m_readCursor() : m_position) - position;
    reading = {.dx = movement.x, .dy = movement.y, .wheel = std::exchange(m_wheel, 0), .buttons = m_buttons};
    for (size_t index = 0; index < m_buttons.size(); ++index)
        reading.buttons[index] = reading.buttons[index] || m_pressedSinceReading[index];
    m_pressedSinceReading = {};
    return true;
}

void CWinMouse::Wheel(int delta)
{
    m_wheel += delta;
}

void CWinMouse::ButtonDown(MouseButton button)
{
    SetButton(button, true);
}

void CWinMouse::ButtonUp(MouseButton button)
{
    SetButton(button, false);
}

void CWinMouse::Move(int x, int y)
{
    m_position = {x, y};
}

void CWinMouse::SetButton(MouseButton button, bool down)
{
    const auto index = static_cast<size_t>(button);
    if (index >= m_buttons.size())
        return;
    m_buttons[index] = down;
    if (down)
        m_pressedSinceReading[index] = true;
}
} // namespace Engine
