#include "engine/input/touch_input.h"

#include <utility>

namespace Engine
{
void CTouchDevice::Poll(std::vector<TouchEvent>& events)
{
    events = std::exchange(m_queued, {});
}

void CTouchInput::OnTouch(const TouchEvent& event)
{
    if (m_device)
        m_device->Add(event);
}

void CTouchInput::Poll()
{
    if (m_device)
        m_device->Poll(m_events);
}
} // namespace Engine
