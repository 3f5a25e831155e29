#pragma once

#include "engine/input/input_device.h"

#include <memory>
#include <vector>

namespace Engine
{
struct TouchEvent
{
    int finger = 0;
    int x = 0;
    int y = 0;
    bool down = false;

    bool operator==(const TouchEvent&) const = default;
};

/// Holds touch events back until the next poll.
class CTouchDevice
{
public:
    bool Init(const InputDeviceParams& /*params*/) { return true; }
    void Add(const TouchEvent& event) { m_queued.push_back(event); }
    /// Replaces `events` with those added since the last poll.
    void Poll(std::vector<TouchEvent>& events);

private:
    std::vector<TouchEvent> m_queued;
};

/// The touch events of the last poll. Inert without a device.
class CTouchInput
{
public:
    void SetDevice(std::unique_ptr<CTouchDevice> device) { m_device = std::move(device); }
    void OnTouch(const TouchEvent& event);
    void Poll();
    const std::vector<TouchEvent>& GetEvents() const { return m_events; }

private:
    std::unique_ptr<CTouchDevice> m_device;
    std::vector<TouchEvent> m_events;
};
} // namespace Engine
