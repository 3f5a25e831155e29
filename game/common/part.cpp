#include "game/common/part.h"

void CPart::AdvanceTimeline(double time, double dt)
{
    if (!m_timeline)
        m_timeline = Engine::MakeRef<CTimeline>(nullptr, time);
    m_timeline->Update(time, dt);
}
