#include "engine/controls/control_timer.h"

namespace Engine::Controls
{

CControlTimer::CControlTimer(CBaseControl& target, double interval) : m_target(&target), m_interval(interval) {}

void CControlTimer::Update(double time)
{
    if (m_lastFireTime == kNotStarted)
    {
        m_lastFireTime = time;
    }
    else if (time >= m_lastFireTime + m_interval)
    {
        m_lastFireTime = time;
        ControlMessage{.type = MessageType::Timer, .timer = this}.Send(*m_target);
    }
}

} // namespace Engine::Controls
