#pragma once

#include "engine/controls/base_control.h"

namespace Engine::Controls
{

/// Sends MessageType::Timer to a control at intervals, from CControlsManager::CreateTimer() until KillTimer().
class CControlTimer : public CReferenced
{
public:
    CControlTimer(CBaseControl& target, double interval);

    /// In seconds.
    void SetInterval(double interval) { m_interval = interval; }
    /// Counts the interval afresh from the next update.
    void Restart() { m_lastFireTime = kNotStarted; }
    /// Fires at most once, however much time has passed.
    void Update(double time);

private:
    static constexpr double kNotStarted = 0.0;

    CRefPointer<CBaseControl> m_target;
    double m_interval;
    double m_lastFireTime = kNotStarted;
};

} // namespace Engine::Controls
