#pragma once

#include "engine/geometry/vector.h"
#include "platform/events.h"

#include <optional>
#include <set>

namespace Engine::Graphics
{
class CGraphics;
class IGraphicsListener;

/// Turns the window's events into calls of the listener, in the engine's key codes and in game coordinates.
class CMessagePump
{
public:
    explicit CMessagePump(CGraphics& graphics) : m_graphics(graphics) {}

    /// See CGraphics::ProcessMessages.
    bool Run(bool wait, int value);
    /// Whether the cursor was last seen over the client area.
    bool IsMouseInClientArea() const { return !m_mouseOutside && !m_draggedOutside; }

private:
    IGraphicsListener& Listener() const;
    void Dispatch(const Platform::Event& event);
    void OnActivation(bool active);
    void OnKey(Platform::VirtualKey key, bool down);
    void OnAltEnter();
    void OnMouseMove(int x, int y);
    void OnMouseButton(const Platform::Event& event);
    void OnMouseLeave();
    void CaptureMouse(bool capture);
    bool HasMouseCapture() const;

    CGraphics& m_graphics;
    bool m_mouseOutside = false;
    bool m_draggedOutside = false;
    /// Where the last move put the pointer, in client pixels.
    std::optional<CPoint> m_pointer;
    /// Keys whose events are swallowed until they have been released.
    std::set<Platform::VirtualKey> m_heldKeys;
};
} // namespace Engine::Graphics
