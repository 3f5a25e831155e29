#include "engine/graphics/message_pump.h"

#include "engine/core/log.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_listener.h"
#include "engine/graphics/graphics_window.h"
#include "engine/input/key_map.h"

#include <algorithm>
#include <vector>

namespace Engine::Graphics
{
namespace
{
using Platform::Event;
using Platform::VirtualKey;

/// A modifier stands for both its left and its right key.
std::vector<VirtualKey> SidedKeysOf(VirtualKey key)
{
    switch (key)
    {
    case VirtualKey::Shift:
        return {VirtualKey::LeftShift, VirtualKey::RightShift};
    case VirtualKey::Control:
        return {VirtualKey::LeftControl, VirtualKey::RightControl};
    case VirtualKey::Alt:
        return {VirtualKey::LeftAlt, VirtualKey::RightAlt};
    default:
        return {key};
    }
}

MouseButton ToEngine(Platform::MouseButton button)
{
    return button == Platform::MouseButton::Left    ? MouseButton::Left
           : button == Platform::MouseButton::Right ? MouseButton::Right
                                                    : MouseButton::Middle;
}
} // namespace

bool CMessagePump::Run(bool wait, int value)
{
    IGraphicsListener& listener = Listener();
    listener.OnPumpBegin();
    if (m_graphics.IsQuitRequested())
    {
        listener.OnIdle(wait, value);
        return true;
    }

    do
    {
        Platform::IEventSource& source = Platform::GetEventSource();
        const bool busy = listener.IsActive() || listener.HasLoadingJustStarted();
        const std::optional<Event> event = wait && !busy ? source.Wait() : source.Poll();
        if (!event)
        {
            listener.OnIdle(wait, value);
            return false;
        }
        Dispatch(*event);
    } while (!m_graphics.IsQuitRequested());
    return true;
}

IGraphicsListener& CMessagePump::Listener() const
{
    return m_graphics.GetListener();
}

void CMessagePump::Dispatch(const Event& event)
{
    using enum Event::Kind;
    switch (event.kind)
    {
    case Close:
        // A close asked for outside the game shows nothing on its screen: the log says what ended it.
        CLog::Instance().WriteLine("Asked from outside to close (the window's close button, Alt+F4 or a signal): the "
                                   "program ends as if it had been quit");
        return m_graphics.RequestQuit();
    case WindowLost:
        CLog::Instance().WriteLine(
            "The window was destroyed by another program: the program ends as if it had been closed");
        return m_graphics.RequestQuit();
    case Activate:
    case Deactivate:
        return OnActivation(event.kind == Activate);
    case Expose:
        return m_graphics.OnWindowExposed();
    case KeyDown:
    case KeyUp:
        return OnKey(event.key, event.kind == KeyDown);
    case Character:
        return Listener().OnChar(event.character);
    case AltEnter:
        return OnAltEnter();
    case MouseMove:
        return OnMouseMove(event.x, event.y);
    case ButtonDown:
    case ButtonUp:
        return OnMouseButton(event);
    case Wheel:
        return Listener().OnMouseWheel(event.wheel);
    case MouseEnter:
        // The listener hears of it with the first move.
        return;
    case MouseLeave:
        return OnMouseLeave();
    }
}

void CMessagePump::OnActivation(bool active)
{
    IGraphicsListener& listener = Listener();
    if (active == listener.IsActive())
        return;

    if (active)
        m_graphics.OnWindowActivate(true);
    listener.OnActivate(active);
    listener.SetLoading(!active);
    if (!active)
    {
        CaptureMouse(false);
        m_graphics.OnWindowActivate(false);
    }
    m_graphics.UpdateCursorVisibility();
}

void CMessagePump::OnKey(VirtualKey key, bool down)
{
    const std::vector<VirtualKey> keys = SidedKeysOf(key);
    const bool swallowed = std::ranges::any_of(keys, [this](VirtualKey each) { return m_heldKeys.contains(each); });
    for (const VirtualKey each : keys)
    {
        if (!down)
            m_heldKeys.erase(each);
        if (swallowed)
            continue;
        if (down)
            Listener().OnKeyDown(VirtualKeyToKeyCode(each));
        else
            Listener().OnKeyUp(VirtualKeyToKeyCode(each));
    }
}

void CMessagePump::OnAltEnter()
{
    Listener().OnAltEnter();
    m_heldKeys.insert({VirtualKey::Return, VirtualKey::LeftAlt, VirtualKey::RightAlt});
}

void CMessagePump::OnMouseMove(int x, int y)
{
    if (m_mouseOutside && !HasMouseCapture())
    {
        m_mouseOutside = false;
        Listener().OnMouseEnter();
    }
    m_pointer = CPoint(x, y);
    m_draggedOutside = !PointInRect(m_graphics.GetMode().GetBackBufferRect(), x, y);

    const CPoint point = m_graphics.ScreenToGame({x, y});
    Listener().OnMouseMove(std::max(std::min(point.x, m_graphics.GetWidth() - 1), 0),
                           std::max(std::min(point.y, m_graphics.GetHeight() - 1), 0));
    m_graphics.UpdateCursorVisibility();
}

void CMessagePump::OnMouseButton(const Event& event)
{
    // A press on the window brings the player back to it, also where no window manager gives the clicked window the
    // focus: left inactive, the game would sleep on and act on the press only at some later activation.
    if (event.kind == Event::Kind::ButtonDown && !Listener().IsActive())
    {
        OnActivation(true);
        if (Platform::Window* window = m_graphics.GetWindow().GetHandle())
            window->TakeFocus();
    }

    // The button changed where the event says, which need not be where the last move left the pointer: the desktop
    // does not promise to tell of a move before a click. The mouse takes the press and the release where they were
    // made, and not where the pointer has gone by the time that a long frame's events are read.
    if (m_pointer != CPoint(event.x, event.y))
        OnMouseMove(event.x, event.y);

    const bool down = event.kind == Event::Kind::ButtonDown;
    if (down)
        Listener().OnMouseButtonDown(ToEngine(event.button));
    else
        Listener().OnMouseButtonUp(ToEngine(event.button));
    CaptureMouse(down);
}

void CMessagePump::OnMouseLeave()
{
    m_mouseOutside = true;
    if (!HasMouseCapture())
        Listener().OnMouseLeave();
    m_graphics.UpdateCursorVisibility();
}

void CMessagePump::CaptureMouse(bool capture)
{
    if (Platform::Window* window = m_graphics.GetWindow().GetHandle())
        window->CaptureMouse(capture);
}

bool CMessagePump::HasMouseCapture() const
{
    const Platform::Window* window = m_graphics.GetWindow().GetHandle();
    return window && window->HasMouseCapture();
}
} // namespace Engine::Graphics
