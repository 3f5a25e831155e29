#pragma once

namespace Platform
{
class Window;
}

namespace Engine
{
struct InputDeviceParams
{
    /// Must outlive the device's Release.
    Platform::Window* window = nullptr;
    /// Keeps the device's input from other programs.
    bool exclusive = false;
};

/// The life of a keyboard or mouse device. The base suits a device that is fed by window events.
class CInputDevice
{
public:
    virtual ~CInputDevice() = default;

    virtual bool Create(const InputDeviceParams& /*params*/) { return true; }
    virtual void Release() {}
    virtual void Acquire() {}
    virtual void Unacquire() {}
};
} // namespace Engine
