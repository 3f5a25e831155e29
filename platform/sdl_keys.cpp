#include "platform/sdl_keys.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Platform
{
namespace
{
using enum VirtualKey;

/// Keys that follow each other in both numberings.
struct KeyRun
{
    SDL_Scancode first;
    VirtualKey firstKey;
    int count = 1;
};

constexpr KeyRun kPositions[] = {
    {SDL_SCANCODE_A, VirtualKeyOf('A'), 26},
    {SDL_SCANCODE_1, VirtualKeyOf('1'), 9},
    {SDL_SCANCODE_0, VirtualKeyOf('0')},
    {SDL_SCANCODE_F1, F1, 12},
    {SDL_SCANCODE_F13, F13, 3},
    {SDL_SCANCODE_KP_1, Numpad1, 9},
    {SDL_SCANCODE_KP_0, Numpad0},
    {SDL_SCANCODE_KP_PERIOD, Decimal},
    {SDL_SCANCODE_KP_DIVIDE, Divide},
    {SDL_SCANCODE_KP_MULTIPLY, Multiply},
    {SDL_SCANCODE_KP_MINUS, Subtract},
    {SDL_SCANCODE_KP_PLUS, Add},
    {SDL_SCANCODE_KP_ENTER, Return},
    {SDL_SCANCODE_RETURN, Return},
    {SDL_SCANCODE_ESCAPE, Escape},
    {SDL_SCANCODE_BACKSPACE, Backspace},
    {SDL_SCANCODE_TAB, Tab},
    {SDL_SCANCODE_SPACE, Space},
    {SDL_SCANCODE_MINUS, Minus},
    {SDL_SCANCODE_EQUALS, Equals},
    {SDL_SCANCODE_LEFTBRACKET, LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, RightBracket},
    {SDL_SCANCODE_BACKSLASH, Backslash},
    {SDL_SCANCODE_SEMICOLON, Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Apostrophe},
    {SDL_SCANCODE_GRAVE, Grave},
    {SDL_SCANCODE_COMMA, Comma},
    {SDL_SCANCODE_PERIOD, Period},
    {SDL_SCANCODE_SLASH, Slash},
    {SDL_SCANCODE_CAPSLOCK, CapsLock},
    {SDL_SCANCODE_NUMLOCKCLEAR, NumLock},
    {SDL_SCANCODE_SCROLLLOCK, ScrollLock},
    {SDL_SCANCODE_PRINTSCREEN, PrintScreen},
    {SDL_SCANCODE_PAUSE, Pause},
    {SDL_SCANCODE_INSERT, Insert},
    {SDL_SCANCODE_DELETE, Delete},
    {SDL_SCANCODE_HOME, Home},
    {SDL_SCANCODE_END, End},
    {SDL_SCANCODE_PAGEUP, PageUp},
    {SDL_SCANCODE_PAGEDOWN, PageDown},
    {SDL_SCANCODE_LEFT, Left},
    {SDL_SCANCODE_RIGHT, Right},
    {SDL_SCANCODE_UP, Up},
    {SDL_SCANCODE_DOWN, Down},
    {SDL_SCANCODE_LSHIFT, LeftShift},
    {SDL_SCANCODE_RSHIFT, RightShift},
    {SDL_SCANCODE_LCTRL, LeftControl},
    {SDL_SCANCODE_RCTRL, RightControl},
    {SDL_SCANCODE_LALT, LeftAlt},
    {SDL_SCANCODE_RALT, RightAlt},
    {SDL_SCANCODE_LGUI, LeftSystem},
    {SDL_SCANCODE_RGUI, RightSystem},
    {SDL_SCANCODE_APPLICATION, Applications},
};

using KeyPair = std::pair<VirtualKey, VirtualKey>;

constexpr KeyPair kWithoutSide[] = {
    {LeftShift, Shift},      {RightShift, Shift}, {LeftControl, Control},
    {RightControl, Control}, {LeftAlt, Alt},      {RightAlt, Alt},
};

constexpr KeyPair kWithoutNumLock[] = {
    {Numpad0, Insert}, {Numpad1, End},  {Numpad2, Down}, {Numpad3, PageDown}, {Numpad4, Left},
    {Numpad6, Right},  {Numpad7, Home}, {Numpad8, Up},   {Numpad9, PageUp},   {Decimal, Delete},
};

VirtualKey Substitute(VirtualKey key, std::span<const KeyPair> pairs)
{
    const auto found = std::ranges::find(pairs, key, &KeyPair::first);
    return found != pairs.end() ? found->second : key;
}
} // namespace

VirtualKey KeyAtPosition(SDL_Scancode position)
{
    for (const KeyRun& run : kPositions)
    {
        const int offset = position - run.first;
        if (offset >= 0 && offset < run.count)
            return static_cast<VirtualKey>(static_cast<int>(run.firstKey) + offset);
    }
    return None;
}

VirtualKey KeyOfEvent(const SDL_Keysym& key)
{
    // Latin letters follow the layout. Other alphabets go by position, which keeps Ctrl+C within their reach.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return VirtualKeyOf(static_cast<char>('A' + (key.sym - SDLK_a)));
    const VirtualKey positional = Substitute(KeyAtPosition(key.scancode), kWithoutSide);
    return (key.mod & KMOD_NUM) ? positional : Substitute(positional, kWithoutNumLock);
}
} // namespace Platform
