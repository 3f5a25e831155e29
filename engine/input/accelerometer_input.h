#pragma once

#include "engine/input/input_device.h"

#include <memory>

namespace Engine
{
struct Acceleration
{
    float x = 0;
    float y = 0;
    float z = 0;
};

/// A desktop computer lies still: whatever it is told, this device reads zero.
class CAccelerometerDevice
{
public:
    bool Init(const InputDeviceParams& /*params*/) { return true; }
    void Add(const Acceleration& /*values*/) {}
    void Poll(Acceleration& reading) { reading = {}; }
};

/// The acceleration of the last poll. Inert without a device.
class CAccelerometerInput
{
public:
    void SetDevice(std::unique_ptr<CAccelerometerDevice> device) { m_device = std::move(device); }

    void OnAcceleration(const Acceleration& values)
    {
        if (m_device)
            m_device->Add(values);
    }

    void Poll()
    {
        if (m_device)
            m_device->Poll(m_reading);
    }

    const Acceleration& GetReading() const { return m_reading; }

private:
    std::unique_ptr<CAccelerometerDevice> m_device;
    Acceleration m_reading;
};
} // namespace Engine
