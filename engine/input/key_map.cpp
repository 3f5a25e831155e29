#include "engine/input/key_map.h"

#include <algorithm>

namespace Engine
{
namespace
{
using Platform::VirtualKey;
using Platform::VirtualKeyOf;

struct KeyPair
{
    VirtualKey virtualKey;
    Key code;
};

constexpr KeyPair kKeyMap[] = {
    {VirtualKeyOf('0'), Key::Digit0},
    {VirtualKeyOf('1'), Key::Digit1},
    {VirtualKeyOf('2'), Key::Digit2},
    {VirtualKeyOf('3'), Key::Digit3},
    {VirtualKeyOf('4'), Key::Digit4},
    {VirtualKeyOf('5'), Key::Digit5},
    {VirtualKeyOf('6'), Key::Digit6},
    {VirtualKeyOf('7'), Key::Digit7},
    {VirtualKeyOf('8'), Key::Digit8},
    {VirtualKeyOf('9'), Key::Digit9},
    {VirtualKeyOf('A'), Key::A},
    {VirtualKeyOf('B'), Key::B},
    {VirtualKeyOf('C'), Key::C},
    {VirtualKeyOf('D'), Key::D},
    {VirtualKeyOf('E'), Key::E},
    {VirtualKeyOf('F'), Key::F},
    {VirtualKeyOf('G'), Key::G},
    {VirtualKeyOf('H'), Key::H},
    {VirtualKeyOf('I'), Key::I},
    {VirtualKeyOf('J'), Key::J},
    {VirtualKeyOf('K'), Key::K},
    {VirtualKeyOf('L'), Key::L},
    {VirtualKeyOf('M'), Key::M},
    {VirtualKeyOf('N'), Key::N},
    {VirtualKeyOf('O'), Key::O},
    {VirtualKeyOf('P'), Key::P},
    {VirtualKeyOf('Q'), Key::Q},
    {VirtualKeyOf('R'), Key::R},
    {VirtualKeyOf('S'), Key::S},
    {VirtualKeyOf('T'), Key::T},
    {VirtualKeyOf('U'), Key::U},
    {VirtualKeyOf('V'), Key::V},
    {VirtualKeyOf('W'), Key::W},
    {VirtualKeyOf('X'), Key::X},
    {VirtualKeyOf('Y'), Key::Y},
    {VirtualKeyOf('Z'), Key::Z},
    {VirtualKey::Escape, Key::Escape},
    {VirtualKey::Minus, Key::Minus},
    {VirtualKey::Equals, Key::Equals},
    {VirtualKey::Backspace, Key::Backspace},
    {VirtualKey::Tab, Key::Tab},
    {VirtualKey::LeftBracket, Key::LeftBracket},
    {VirtualKey::RightBracket, Key::RightBracket},
    {VirtualKey::Return, Key::Return},
    {VirtualKey::Semicolon, Key::Semicolon},
    {VirtualKey::Apostrophe, Key::Apostrophe},
    {VirtualKey::Grave, Key::Grave},
    {VirtualKey::Backslash, Key::Backslash},
    {VirtualKey::Comma, Key::Comma},
    {VirtualKey::Period, Key::Period},
    {VirtualKey::Slash, Key::Slash},
    {VirtualKey::Space, Key::Space},
    {VirtualKey::LeftShift, Key::LeftShift},
    {VirtualKey::RightShift, Key::RightShift},
    {VirtualKey::LeftControl, Key::LeftControl},
    {VirtualKey::RightControl, Key::RightControl},
    {VirtualKey::LeftAlt, Key::LeftAlt},
    {VirtualKey::RightAlt, Key::RightAlt},
    {VirtualKey::LeftSystem, Key::LeftSystem},
    {VirtualKey::RightSystem, Key::RightSystem},
    {VirtualKey::Applications, Key::Applications},
    {VirtualKey::CapsLock, Key::CapsLock},
    {VirtualKey::NumLock, Key::NumLock},
    {VirtualKey::ScrollLock, Key::ScrollLock},
    {VirtualKey::PrintScreen, Key::PrintScreen},
    {VirtualKey::Pause, Key::Pause},
    {VirtualKey::Home, Key::Home},
    {VirtualKey::End, Key::End},
    {VirtualKey::PageUp, Key::PageUp},
    {VirtualKey::PageDown, Key::PageDown},
    {VirtualKey::Up, Key::Up},
    {VirtualKey::Down, Key::Down},
    {VirtualKey::Left, Key::Left},
    {VirtualKey::Right, Key::Right},
    {VirtualKey::Insert, Key::Insert},
    {VirtualKey::Delete, Key::Delete},
    {VirtualKey::Multiply, Key::Multiply},
    {VirtualKey::Subtract, Key::Subtract},
    {VirtualKey::Add, Key::Add},
    {VirtualKey::Decimal, Key::Decimal},
    {VirtualKey::Divide, Key::Divide},
    {VirtualKey::Numpad0, Key::Numpad0},
    {VirtualKey::Numpad1, Key::Numpad1},
    {VirtualKey::Numpad2, Key::Numpad2},
    {VirtualKey::Numpad3, Key::Numpad3},
    {VirtualKey::Numpad4, Key::Numpad4},
    {VirtualKey::Numpad5, Key::Numpad5},
    {VirtualKey::Numpad6, Key::Numpad6},
    {VirtualKey::Numpad7, Key::Numpad7},
    {VirtualKey::Numpad8, Key::Numpad8},
    {VirtualKey::Numpad9, Key::Numpad9},
    {VirtualKey::F1, Key::F1},
    {VirtualKey::F2, Key::F2},
    {VirtualKey::F3, Key::F3},
    {VirtualKey::F4, Key::F4},
    {VirtualKey::F5, Key::F5},
    {VirtualKey::F6, Key::F6},
    {VirtualKey::F7, Key::F7},
    {VirtualKey::F8, Key::F8},
    {VirtualKey::F9, Key::F9},
    {VirtualKey::F10, Key::F10},
    {VirtualKey::F11, Key::F11},
    {VirtualKey::F12, Key::F12},
    {VirtualKey::F13, Key::F13},
    {VirtualKey::F14, Key::F14},
    {VirtualKey::F15, Key::F15},
};
} // namespace

Key VirtualKeyToKeyCode(VirtualKey key)
{
    const auto found = std::ranges::find(kKeyMap, key, &KeyPair::virtualKey);
    return found != std::end(kKeyMap) ? found->code : Key::None;
}
} // namespace Engine
