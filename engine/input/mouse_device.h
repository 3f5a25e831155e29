#pragma once

#include "engine/geometry/vector.h"
#include "engine/input/input_device.h"
#include "engine/input/key.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>

namespace Engine
{
/// Whether each button is down, indexed by MouseButton.
using MouseButtons = std::array<bool, kMouseButtonCount>;

/// What has happened to the mouse since it was last read.
struct MouseReading
{
    int dx = 0;
    int dy = 0;
    int wheel = 0;
    MouseButtons buttons{};
    /// How many readings before this one had already been made when the change that it hands over happened: 0 unless
    /// changes queued up.
    int waited = 0;
};

class CMouseDevice : public CInputDevice
{
public:
    /// `position` is where the game believes the mouse to be. On failure nothing has moved and no button is down.
    virtual bool GetState(CPoint position, MouseReading& reading) = 0;
    virtual void Wheel(int /*delta*/) {}
    virtual void ButtonDown(MouseButton /*button*/) {}
    virtual void ButtonUp(MouseButton /*button*/) {}
    virtual void Move(int /*x*/, int /*y*/) {}
    /// Forgets the changes that no reading has handed over yet: the next reading gives the state as it is now. Gives
    /// the buttons that are down now.
    virtual MouseButtons DropQueued() { return {}; }
};

/// The mouse as the window's events tell it. A reading hands over the button changes one at a time, in their order,
/// each with the position at which it happened, so that a quick tap is neither lost nor moved by the pointer's next
/// movement, and a drag within one long frame still reads as a press, a movement with the button held, and a release.
/// Where a held button's path turned back between two readings, the point of it farthest from the last one handed over
/// is a reading of its own: a drag that came back to where it began still reads as carried away, and where the pointer
/// has got to comes a reading later. Where the cursor is polled, no turn is read: the window's moves are not where it
/// is. Once all are handed over, a reading gives the latest state.
class CWinMouse final : public CMouseDevice
{
public:
    /// Gives the system cursor's position in game coordinates.
    using CursorReader = std::function<CPoint()>;

    /// A flood of changes that nothing reads, as while the game stands still, is cut short from its oldest end.
    static constexpr size_t kMostQueued = 64;

    /// With a reader, the position comes from it and move events are ignored.
    explicit CWinMouse(CursorReader readCursor = {});

    bool GetState(CPoint position, MouseReading& reading) override;
    void Wheel(int delta) override;
    void ButtonDown(MouseButton button) override;
    void ButtonUp(MouseButton button) override;
    void Move(int x, int y) override;
    MouseButtons DropQueued() override;

private:
    struct Snapshot
    {
        CPoint position;
        MouseButtons buttons{};
        /// The readings made before it happened.
        int64_t readings = 0;
    };

    CPoint GetPointer() const;
    bool IsAnyButtonDown() const;
    /// The last snapshot queued, or the last one read when none waits.
    const Snapshot& GetLastSnapshot() const;
    void SetButton(MouseButton button, bool down);
    /// Queues the farthest point that the held button's path reached since the last snapshot, unless it ended there.
    void QueueTurn();
    void Queue(Snapshot snapshot);

    CursorReader m_readCursor;
    CPoint m_position;
    int m_wheel = 0;
    MouseButtons m_buttons{};
    /// What the last reading handed over.
    Snapshot m_read;
    std::deque<Snapshot> m_queued;
    /// Of the moves with a button held since the last snapshot, the one farthest from it.
    std::optional<CPoint> m_farthest;
    int64_t m_readings = 0;
};
} // namespace Engine
