#include "game/chapter/chapter_clock.h"

#include "game/common/timeline.h"

CChapterClock::CChapterClock()
    : m_interface(Engine::MakeRef<CTimeline>(nullptr, 0.0)), m_logic(Engine::MakeRef<CTimeline>(nullptr, 0.0))
{
    m_logic->SetRelativeClock(true);
}

CChapterClock::~CChapterClock() = default;

void CChapterClock::Start(double time, double step)
{
    m_started = true;
    m_origin = time;
    m_interface->Update(0, step);
}

void CChapterClock::Advance(bool logicRuns, double time, double step)
{
    if (!m_started)
        return;
    if (logicRuns)
        m_logic->Update(time, step);
    m_interface->Update(time - m_origin, step);
}

double CChapterClock::GetLogicTime() const
{
    return m_logic->GetElapsed();
}

double CChapterClock::GetInterfaceTime() const
{
    return m_interface->GetElapsed();
}
