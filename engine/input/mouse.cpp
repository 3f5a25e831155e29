#include "engine/input/mouse.h"

#include <algorithm>

namespace Engine
{
namespace
{
int ClampToExtent(int coordinate, int extent)
{
    return std::max(std::min(coordinate, extent - 1), 0);
}
} // namespace

void CMouse::SetDevice(std::unique_ptr<CMouseDevice> device)
{
    if (m_device)
        m_device->Release();
    m_device = std::move(device);
}

void CMouse::SetSize(int width, int height)
{
    m_state.width = width;
    m_state.height = height;
}

void CMouse::OnMove(int x, int y)
{
    if (m_device)
        m_device->Move(x, y);
}

void CMouse::OnButtonDown(MouseButton button)
{
    if (m_device)
        m_device->ButtonDown(button);
}

void CMouse::OnButtonUp(MouseButton button)
{
    if (m_device)
        m_device->ButtonUp(button);
}

void CMouse::OnWheel(int delta)
{
    if (m_device)
        m_device->Wheel(delta);
}

void CMouse::DropQueuedChanges()
{
    if (!m_device)
        return;
    const MouseButtons down = m_device->DropQueued();
    for (size_t button = 0; button < down.size(); ++button)
        m_heldThroughDrop[button] = m_heldThroughDrop[button] || down[button];
}

void CMouse::SetState(const State& state)
{
    m_state = state;
    m_pollsBeforeChange = m_polls++;
}

bool CMouse::SyncPosition()
{
    m_state.previousButtons = m_state.buttons;
    for (size_t button = 0; button < m_heldThroughDrop.size(); ++button)
        m_state.previousButtons[button] = m_state.previousButtons[button] || m_heldThroughDrop[button];
    m_heldThroughDrop = {};
    m_pollsBeforeChange = m_polls++;
    if (!m_device)
        return false;

    MouseReading reading;
    const bool read = m_device->GetState(GetPosition(), reading);
    m_state.buttons = reading.buttons;
    m_pollsBeforeChange -= reading.waited;
    if (!read)
        return false;

    CPoint position = GetPosition() + CPoint(reading.dx, reading.dy);
    if (m_state.messageCoordinates)
        position = {ClampToExtent(position.x, m_state.width), ClampToExtent(position.y, m_state.height)};
    m_state.dx = position.x - m_state.x;
    m_state.dy = position.y - m_state.y;
    m_state.x = position.x;
    m_state.y = position.y;
    m_state.wheel = reading.wheel;
    m_state.wheelTotal += reading.wheel;
    return true;
}
} // namespace Engine
