#pragma once

#include "engine/input/keyboard_device.h"
#include "engine/input/mouse_device.h"
#include "platform/polled_input.h"

#include <memory>

namespace Engine
{
/// A keyboard that is read directly and ignores the window's events. Creation logs each of its steps.
class CDIKeyboard final : public CKeyboardDevice
{
public:
    ~CDIKeyboard() override { Release(); }

    bool Create(const InputDeviceParams& params) override;
    void Release() override;
    void Acquire() override;
    void Unacquire() override;
    bool GetState(KeyStates& keys) override;

private:
    std::unique_ptr<Platform::PolledKeyboard> m_device;
};

/// A mouse that is read directly, as relative movement, and ignores the window's events.
class CDIMouse final : public CMouseDevice
{
public:
    ~CDIMouse() override { Release(); }

    bool Create(const InputDeviceParams& params) override;
    void Release() override;
    void Acquire() override;
    void Unacquire() override;
    bool GetState(CPoint position, MouseReading& reading) override;

private:
    std::unique_ptr<Platform::PolledMouse> m_device;
};
} // namespace Engine
