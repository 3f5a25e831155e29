#pragma once

#include "game/chapter/logic_runner.h"

struct DelayedRun
{
    /// Everything is due.
    bool force = false;
    bool locationsOnly = false;
    /// Spares what waits for the result dialog while that is open.
    bool holdWhileResultDialog = false;
};

enum class FadeDirection
{
    /// To hidden.
    Out,
    /// From hidden.
    In,
};

/// Logic that is still to happen: delayed connections, consequences that wait for a flight or a list, and fades.
class CLogicTasks : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    void ProcessDelayedConnections(DelayedRun run, double time, double step);
    void ReleaseWaitingConnections(LogicWait wait);

    void AddFadeTask(CQuestObject& object, FadeDirection direction, double duration, bool particles = false,
                     bool asColor = false);
    /// Drops the object's first fade; false when it has none.
    bool RemoveTimedTask(const CQuestObject& object);
    void ProcessFadeTasks(bool force, double step);

    void QueueBlockEvent(CSummatorBlockHandler& handler, const LogicEvent& event);
    void ProcessBlockEvents(double time, double step);

    /// Delayed connections, pickup waits or queued block events.
    bool HasWaitingConnections() const;
    bool HasPendingLogic(bool ignoreDelayed) const;
    /// Runs all that is pending to its end at once.
    void FlushLogic(bool holdForResultDialog, double time, double step);
};
