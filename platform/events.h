#pragma once

#include "platform/virtual_key.h"

#include <optional>

namespace Platform
{
enum class MouseButton
{
    Left,
    Right,
    Middle,
};

/// The wheel movement that one notch reports.
inline constexpr int kWheelNotch = 120;

/// Something that happened to the window. Only the fields that its kind names are meaningful.
struct Event
{
    enum class Kind
    {
        /// The user asks to close the window, which stays open.
        Close,
        /// Another program has destroyed the window: nothing drawn shows any more, and the desktop sends nothing.
        WindowLost,
        Activate,
        Deactivate,
        /// The window's picture was lost and wants showing again.
        Expose,
        /// `key`. Repeats while the key is held. Keys pressed together with Alt belong to the desktop and are not sent.
        KeyDown,
        /// `key`.
        KeyUp,
        /// `character`: one UTF-16 unit of typed text, or the control code of Enter, Tab, Backspace, Escape or
        /// Ctrl with a letter.
        Character,
        AltEnter,
        /// `x`, `y` in client pixels; outside the client area while the mouse is captured.
        MouseMove,
        /// `button`, and in `x`, `y` where the pointer was as it went down, as for MouseMove.
        ButtonDown,
        /// `button`, and in `x`, `y` where the pointer was as it came up.
        ButtonUp,
        /// `wheel`: positive away from the user.
        Wheel,
        MouseEnter,
        MouseLeave,
    };

    Kind kind = Kind::Expose;
    VirtualKey key = VirtualKey::None;
    char16_t character = 0;
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    int wheel = 0;
};

/// Where the message pump takes its events from.
class IEventSource
{
public:
    virtual ~IEventSource() = default;

    /// The next event, or nothing when none is waiting.
    virtual std::optional<Event> Poll() = 0;
    /// Sleeps until there is an event. Nothing when none can come any more.
    virtual std::optional<Event> Wait() = 0;
};

/// The desktop's events, unless they have been replaced.
IEventSource& GetEventSource();

/// Replaces the event source; null brings the desktop's back. The caller keeps ownership.
void SetEventSource(IEventSource* source);
} // namespace Platform
