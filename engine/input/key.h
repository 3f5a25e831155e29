#pragma once

#include <cstdint>

namespace Engine
{
/// The engine's key codes. They are keyboard scan codes, and are stored in demo files as they stand.
enum class Key : std::int32_t
{
    /// A key that has no code.
    None = -1,

    // clang-format off
    Escape = 1,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Minus, Equals, Backspace,
    Tab = 15,
    Q, W, E, R, T, Y, U, I, O, P, LeftBracket, RightBracket, Return,
    LeftControl = 29,
    A, S, D, F, G, H, J, K, L, Semicolon, Apostrophe, Grave,
    LeftShift = 42,
    Backslash, Z, X, C, V, B, N, M, Comma, Period, Slash, RightShift,
    Multiply = 55,
    LeftAlt, Space, CapsLock,
    F1 = 59,
    F2, F3, F4, F5, F6, F7, F8, F9, F10, NumLock, ScrollLock,
    Numpad7 = 71,
    Numpad8, Numpad9, Subtract, Numpad4, Numpad5, Numpad6, Add, Numpad1, Numpad2, Numpad3, Numpad0, Decimal,
    F11 = 87, F12,
    F13 = 100, F14, F15,
    // clang-format on
    NumpadEnter = 156,
    RightControl = 157,
    Divide = 181,
    PrintScreen = 183,
    RightAlt = 184,
    Pause = 197,
    Home = 199,
    Up = 200,
    PageUp = 201,
    Left = 203,
    Right = 205,
    End = 207,
    Down = 208,
    PageDown = 209,
    Insert = 210,
    Delete = 211,
    LeftSystem = 219,
    RightSystem = 220,
    Applications = 221,
};

/// Codes from 0 up to this have a place in the keyboard's state.
inline constexpr int kKeyCount = 256;

enum class MouseButton : std::int32_t
{
    Left = 0,
    Right = 1,
    Middle = 2,
};

inline constexpr int kMouseButtonCount = 3;
} // namespace Engine
