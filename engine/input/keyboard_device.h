#pragma once

#include "engine/input/input_device.h"
#include "engine/input/key.h"

#include <array>

namespace Engine
{
/// Whether each key is down, by key code.
using KeyStates = std::array<bool, kKeyCount>;

class CKeyboardDevice : public CInputDevice
{
public:
    /// On failure no key is down.
    virtual bool GetState(KeyStates& keys) = 0;
    virtual void KeyDown(Key /*key*/) {}
    virtual void KeyUp(Key /*key*/) {}
};

/// The keyboard as the window's events tell it. A key that went down and up again between two readings reads as down
/// at the first of them, so that a quick tap is not lost.
class CWinKeyboard final : public CKeyboardDevice
{
public:
    bool GetState(KeyStates& keys) override;
    void KeyDown(Key key) override;
    void KeyUp(Key key) override;

private:
    KeyStates m_keys{};
    KeyStates m_pressedSinceReading{};
};

constexpr bool HasKeyState(Key key)
{
    return static_cast<int>(key) >= 0 && static_cast<int>(key) < kKeyCount;
}
} // namespace Engine
