#pragma once

#include "engine/input/keyboard_device.h"

#include <memory>
#include <vector>

namespace Engine
{
class CArchive;

struct InputEvent
{
    enum class Kind : std::int32_t
    {
        KeyDown = 1,
        KeyUp = 2,
        Character = 3,
    };

    Kind kind = Kind::KeyDown;
    /// Of a key event.
    Key key = Key::None;
    /// Of a character event.
    char16_t character = 0;

    void Serialize(CArchive& archive);
    bool operator==(const InputEvent&) const = default;
};

/// The keyboard: which keys were down at the last two polls, and every event since the queue was last emptied.
class CInput
{
public:
    /// Everything a demo has to record.
    struct State
    {
        KeyStates current{};
        KeyStates previous{};
        std::vector<InputEvent> events;

        bool operator==(const State&) const = default;
    };

    /// Releases the former device. Without one, events are still queued but no key goes down.
    void SetDevice(std::unique_ptr<CKeyboardDevice> device);
    CKeyboardDevice* GetDevice() const { return m_device.get(); }

    void OnKeyDown(Key key);
    void OnKeyUp(Key key);
    void OnChar(char16_t character);
    /// Once per tick.
    void Poll();

    bool IsKeyDown(Key key) const;
    /// Whether the key went down at the last poll.
    bool WasKeyPressed(Key key) const;
    bool IsShiftDown() const { return IsKeyDown(Key::LeftShift) || IsKeyDown(Key::RightShift); }
    bool IsControlDown() const { return IsKeyDown(Key::LeftControl) || IsKeyDown(Key::RightControl); }

    /// In order of arrival. Whoever handles them clears them.
    const std::vector<InputEvent>& GetEvents() const { return m_state.events; }
    void ClearEvents() { m_state.events.clear(); }

    const State& GetState() const { return m_state; }
    void SetState(const State& state) { m_state = state; }

private:
    std::unique_ptr<CKeyboardDevice> m_device;
    State m_state;
};
} // namespace Engine
