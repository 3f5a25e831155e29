#pragma once

#include "engine/input/mouse_device.h"

#include <cstdint>
#include <memory>

namespace Engine
{
/// The mouse as of the last poll, in game coordinates.
class CMouse
{
public:
    /// Everything a demo has to record.
    struct State
    {
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
        int wheelTotal = 0;
        int dx = 0;
        int dy = 0;
        int wheel = 0;
        /// The position comes from window events, and is kept within the size.
        bool messageCoordinates = true;
        MouseButtons buttons{};
        MouseButtons previousButtons{};

        bool operator==(const State&) const = default;
    };

    /// Releases the former device. Without one the mouse never changes.
    void SetDevice(std::unique_ptr<CMouseDevice> device);
    CMouseDevice* GetDevice() const { return m_device.get(); }
    void SetSize(int width, int height);
    void SetMessageCoordinates(bool on) { m_state.messageCoordinates = on; }

    void OnMove(int x, int y);
    void OnButtonDown(MouseButton button);
    void OnButtonUp(MouseButton button);
    void OnWheel(int delta);
    /// Polls the device; false without one or when it cannot be read.
    bool SyncPosition();
    /// The presses, moves and releases that have come but not been read are not read at all: the next poll finds the
    /// mouse as it is by then. For a screen that has just come, none of them was made over it: a button held down by
    /// then reads as held, not as pressed, and its release comes up once.
    void DropQueuedChanges();

    int GetX() const { return m_state.x; }
    int GetY() const { return m_state.y; }
    CPoint GetPosition() const { return {m_state.x, m_state.y}; }
    /// The movement of the last poll.
    CPoint GetMovement() const { return {m_state.dx, m_state.dy}; }
    /// The wheel movement of the last poll; 120 a notch, positive away from the user.
    int GetWheel() const { return m_state.wheel; }
    int GetWheelTotal() const { return m_state.wheelTotal; }

    bool IsButtonDown(MouseButton button) const { return m_state.buttons[static_cast<int>(button)]; }
    /// At the poll before the last.
    bool WasButtonDown(MouseButton button) const { return m_state.previousButtons[static_cast<int>(button)]; }
    /// Whether the button went down at the last poll.
    bool WasButtonPressed(MouseButton button) const { return IsButtonDown(button) && !WasButtonDown(button); }
    /// Whether the button came up at the last poll.
    bool WasButtonReleased(MouseButton button) const { return !IsButtonDown(button) && WasButtonDown(button); }

    /// The polls made so far, a demo's replayed ones included.
    int64_t GetPollCount() const { return m_polls; }
    /// How many polls had been made when the change that the last poll handed over happened; with none waiting, all but
    /// the last. What the screen showed after that many is what the change was made over: changes that queue up between
    /// two polls come out one a poll, each with the same count.
    int64_t GetPollsBeforeChange() const { return m_pollsBeforeChange; }

    const State& GetState() const { return m_state; }
    /// Stands for a poll that gave this state; as a demo replays it, no change waits.
    void SetState(const State& state);

private:
    std::unique_ptr<CMouseDevice> m_device;
    State m_state;
    /// Down as the queue was dropped: the next poll reads them as down before it too.
    MouseButtons m_heldThroughDrop{};
    int64_t m_polls = 0;
    int64_t m_pollsBeforeChange = 0;
};
} // namespace Engine
