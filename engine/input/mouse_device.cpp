#include "engine/input/mouse_device.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{
int64_t DistanceSquared(CPoint from, CPoint to)
{
    const int64_t dx = int64_t{to.x} - from.x;
    const int64_t dy = int64_t{to.y} - from.y;
    return dx * dx + dy * dy;
}
} // namespace

CWinMouse::CWinMouse(CursorReader readCursor) : m_readCursor(std::move(readCursor)) {}

CPoint CWinMouse::GetPointer() const
{
    return m_readCursor ? m_readCursor() : m_position;
}

bool CWinMouse::IsAnyButtonDown() const
{
    return std::ranges::find(m_buttons, true) != m_buttons.end();
}

const CWinMouse::Snapshot& CWinMouse::GetLastSnapshot() const
{
    return m_queued.empty() ? m_read : m_queued.back();
}

bool CWinMouse::GetState(CPoint position, MouseReading& reading)
{
    if (m_queued.empty())
        QueueTurn();
    if (m_queued.empty())
    {
        m_read = {GetPointer(), m_buttons, m_readings};
    }
    else
    {
        m_read = m_queued.front();
        m_queued.pop_front();
    }
    const CPoint movement = m_read.position - position;
    reading = {.dx = movement.x,
               .dy = movement.y,
               .wheel = std::exchange(m_wheel, 0),
               .buttons = m_read.buttons,
               .waited = static_cast<int>(m_readings - m_read.readings)};
    ++m_readings;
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
    if (m_readCursor || !IsAnyButtonDown())
        return;
    const CPoint from = GetLastSnapshot().position;
    if (DistanceSquared(from, m_position) > (m_farthest ? DistanceSquared(from, *m_farthest) : 0))
        m_farthest = m_position;
}

MouseButtons CWinMouse::DropQueued()
{
    m_queued.clear();
    m_farthest.reset();
    return m_buttons;
}

void CWinMouse::SetButton(MouseButton button, bool down)
{
    const auto index = static_cast<size_t>(button);
    if (index >= m_buttons.size() || m_buttons[index] == down)
        return;

    // What a held button drags is read at the pointer's new place before the change, so that a release lets go of it
    // where it went, and at the turn of its way there. A press simply happens where the pointer is.
    const CPoint pointer = GetPointer();
    if (IsAnyButtonDown())
    {
        QueueTurn();
        if (GetLastSnapshot().position != pointer)
            Queue({pointer, m_buttons});
    }
    m_buttons[index] = down;
    Queue({pointer, m_buttons});
}

void CWinMouse::QueueTurn()
{
    if (const std::optional<CPoint> farthest = std::exchange(m_farthest, std::nullopt);
        farthest && *farthest != GetPointer())
        Queue({*farthest, m_buttons});
}

void CWinMouse::Queue(Snapshot snapshot)
{
    m_farthest.reset();
    snapshot.readings = m_readings;
    if (m_queued.size() == kMostQueued)
        m_queued.pop_front();
    m_queued.push_back(snapshot);
}
} // namespace Engine
