#pragma once

#include "platform/device_system.h"
#include "platform/virtual_key.h"

#include <array>
#include <vector>

namespace Platform
{
class Window;

/// A device that is asked for its state instead of sending events. It can be read only while it is acquired and the
/// window has the focus, and is as fresh as the last event taken from the desktop. It must not outlive the window.
class PolledDevice
{
public:
    virtual ~PolledDevice() = default;

    /// An exclusive device keeps its input from the rest of the desktop while it is acquired.
    DeviceResult SetCooperativeLevel(Window* window, bool exclusive);
    DeviceResult Acquire();
    void Unacquire();

protected:
    /// Ok while the device can be read. Losing the focus gives InputLost once and ends the acquisition.
    DeviceResult CheckAcquired();

private:
    virtual void OnAcquired(Window& window, bool acquired, bool exclusive) = 0;

    Window* m_window = nullptr;
    bool m_exclusive = false;
    bool m_acquired = false;
};

class PolledKeyboard final : public PolledDevice
{
public:
    ~PolledKeyboard() override { Unacquire(); }

    /// Lists the keys that are down, each named after its position on a US keyboard.
    DeviceResult Read(std::vector<VirtualKey>& down);

private:
    void OnAcquired(Window& window, bool acquired, bool exclusive) override;
};

class PolledMouse final : public PolledDevice
{
public:
    /// Movements are those since the last read.
    struct State
    {
        int dx = 0;
        int dy = 0;
        int wheel = 0;
        /// Left, right, middle.
        std::array<bool, 3> buttons{};
    };

    ~PolledMouse() override { Unacquire(); }

    DeviceResult Read(State& state);

private:
    void OnAcquired(Window& window, bool acquired, bool exclusive) override;

    int m_wheel = 0;
};
} // namespace Platform
