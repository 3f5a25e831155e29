#pragma once

namespace Platform
{
/// A key named by its meaning in the user's keyboard layout. Letters and digits have the code of their capital ASCII
/// character; see VirtualKeyOf.
enum class VirtualKey
{
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    /// Events do not tell the left modifier from the right one; the polled keyboard does.
    Shift = 16,
    Control,
    Alt,
    Pause,
    CapsLock,
    Escape = 27,
    // clang-format off
    Space = 32, PageUp, PageDown, End, Home, Left, Up, Right, Down,
    PrintScreen = 44, Insert, Delete,
    LeftSystem = 91, RightSystem, Applications,
    Numpad0 = 96, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    Multiply = 106, Add,
    Subtract = 109, Decimal, Divide,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
    NumLock = 144, ScrollLock,
    LeftShift = 160, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Semicolon = 186, Equals, Comma, Minus, Period, Slash, Grave,
    LeftBracket = 219, Backslash, RightBracket, Apostrophe,
    // clang-format on
};

/// The key of a capital letter or a digit.
constexpr VirtualKey VirtualKeyOf(char capitalOrDigit)
{
    return static_cast<VirtualKey>(capitalOrDigit);
}
} // namespace Platform
