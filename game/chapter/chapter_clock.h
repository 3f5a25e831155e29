#pragma once

#include "engine/core/referenced.h"
#include "game/chapter/fwd.h"

/// The chapter's two timelines and its play time. The first step starts the timelines; until then they read 0.
class CChapterClock
{
public:
    CChapterClock();
    ~CChapterClock();

    bool HasStarted() const { return m_started; }
    void Start(double time, double step);
    /// Does nothing before the start.
    void Advance(bool logicRuns, double time, double step);

    /// Stands still while the map or the pause menu is open. The parent of flights, pulses and hints.
    CTimeline& GetLogicTimeline() const { return *m_logic; }
    /// Always runs. The parent of fades and location changes.
    CTimeline& GetInterfaceTimeline() const { return *m_interface; }

    double GetLogicTime() const;
    double GetInterfaceTime() const;

    /// Seconds, over all sittings.
    double playTime = 0;

private:
    Engine::CRefPointer<CTimeline> m_interface;
    Engine::CRefPointer<CTimeline> m_logic;
    double m_origin = 0;
    bool m_started = false;
};
