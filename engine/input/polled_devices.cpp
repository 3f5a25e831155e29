#include "engine/input/polled_devices.h"

#include "engine/core/directx_drivers.h"
#include "engine/core/log.h"
#include "engine/input/key_map.h"

namespace Engine
{
namespace
{
using Platform::DeviceResult;

bool LogStep(std::string_view step, DeviceResult result)
{
    CLog::Instance().WriteLine("%s : %s", step, DXErrorName(result));
    return Succeeded(result);
}

template <class Device>
void Close(std::unique_ptr<Device>& device)
{
    if (!device)
        return;
    device.reset();
    CDirectXDrivers::Instance().DIDone();
}

template <class Device>
bool Open(std::unique_ptr<Device>& device, std::string_view creationStep, const InputDeviceParams& params)
{
    Close(device);
    if (!CDirectXDrivers::Instance().DInit())
        return false;

    // The platform's devices always exist and have one data format.
    device = std::make_unique<Device>();
    LogStep(creationStep, DeviceResult::Ok);
    LogStep("SetDataFormat(...)", DeviceResult::Ok);
    if (!LogStep("SetCooperativeLevel(...)", device->SetCooperativeLevel(params.window, params.exclusive)))
    {
        Close(device);
        return false;
    }
    device->Acquire();
    return true;
}

/// A device that was taken away is acquired again for the next read; this one stays empty.
template <class Device, class State>
bool ReadOrReacquire(Device* device, State& state)
{
    if (!device)
        return false;
    if (Succeeded(device->Read(state)))
        return true;
    device->Acquire();
    return false;
}
} // namespace

bool CDIKeyboard::Create(const InputDeviceParams& params)
{
    return Open(m_device, "CreateDevice(GUID_SysKeyboard,...)", params);
}

void CDIKeyboard::Release()
{
    Close(m_device);
}

void CDIKeyboard::Acquire()
{
    if (m_device)
        m_device->Acquire();
}

void CDIKeyboard::Unacquire()
{
    if (m_device)
        m_device->Unacquire();
}

bool CDIKeyboard::GetState(KeyStates& keys)
{
    keys = {};
    std::vector<Platform::VirtualKey> down;
    if (!ReadOrReacquire(m_device.get(), down))
        return false;

    for (const Platform::VirtualKey virtualKey : down)
    {
        if (const Key key = VirtualKeyToKeyCode(virtualKey); HasKeyState(key))
            keys[static_cast<int>(key)] = true;
    }
    return true;
}

bool CDIMouse::Create(const InputDeviceParams& params)
{
    return Open(m_device, "CreateDevice(GUID_SysMouse,...)", params);
}

void CDIMouse::Release()
{
    Close(m_device);
}

void CDIMouse::Acquire()
{
    if (m_device)
        m_device->Acquire();
}

void CDIMouse::Unacquire()
{
    if (m_device)
        m_device->Unacquire();
}

bool CDIMouse::GetState(CPoint, MouseReading& reading)
{
    Platform::PolledMouse::State state;
    const bool read = ReadOrReacquire(m_device.get(), state);
    reading = {.dx = state.dx, .dy = state.dy, .wheel = state.wheel, .buttons = state.buttons};
    return read;
}
} // namespace Engine
