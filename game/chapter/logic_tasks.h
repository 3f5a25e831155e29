#pragma once

#include "game/chapter/logic_event.h"
#include "game/chapter/logic_runner.h"
#include "sdk/logic/logic_flags.h"

#include <deque>
#include <optional>
#include <vector>

struct DelayedRun
{
    /// Everything is due.
    bool force = false;
    bool locationsOnly = false;
    /// Spares what waits for the result dialog while that is open, and a conversation while another or a notice is
    /// open (which a run that is not forced always spares).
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

    /// The event's times are filled in when it falls due. The handler may be null.
    void Schedule(CLogicBlockHandler* handler, LogicEvent event, double delay, LogicWait wait);
    void ProcessDelayedConnections(DelayedRun run, double time, double step);
    void ReleaseWaitingConnections(LogicWait wait);

    /// The connection fires when the object has arrived in the inventory.
    void AddPickupWait(LogicSDK::CLogicConnector& connection, CQuestObject& object);
    void FirePickupWaits(CQuestObject& object, bool extra, double time, double step);

    /// Hides the object at its end, whatever the flags do on the way.
    void AddActionFade(CQuestObject& object, LogicSDK::ActionFlags flags, double duration);
    void AddFadeTask(CQuestObject& object, FadeDirection direction, double duration, bool particles = false,
                     bool asColor = false);
    /// Drops the object's first fade, which leaves it where the fade had brought it and taking clicks; false when it
    /// has none.
    bool RemoveTimedTask(CQuestObject& object);
    void ProcessFadeTasks(bool force, double step);

    void QueueBlockEvent(CSummatorBlockHandler& handler, const LogicEvent& event);
    void ProcessBlockEvents(double time, double step);

    /// Delayed connections, pickup waits or queued block events.
    bool HasWaitingConnections() const;
    bool HasPendingLogic(bool ignoreDelayed) const;
    /// Runs all that is pending to its end at once.
    void FlushLogic(bool holdForResultDialog, double time, double step);

private:
    struct DelayedConnection
    {
        CLogicBlockHandler* handler;
        LogicEvent event;
        double remaining;
        LogicWait wait;
        /// Rises with each entry; firing one may add and remove others.
        uint64_t serial;
    };

    struct PickupWait
    {
        LogicSDK::CLogicConnector* connection;
        CQuestObject* object;
    };

    struct FadeTask
    {
        CQuestObject* object;
        double remaining;
        double duration;
        FadeDirection direction = FadeDirection::Out;
        bool particles = false;
        bool asColor = false;
        /// Set for the fade of an action.
        std::optional<LogicSDK::ActionFlags> actionFlags{};
    };

    struct BlockEvent
    {
        CSummatorBlockHandler* handler;
        LogicEvent event;
    };

    bool IsSpared(const DelayedConnection& entry, DelayedRun run) const;
    static void ApplyFade(const FadeTask& task);
    static void EndFade(const FadeTask& task);
    void FlushOnce(bool holdForResultDialog, double time, double step);
    bool HasRunningLogic(bool ignoreDelayed) const;

    std::deque<DelayedConnection> m_delayed;
    uint64_t m_nextSerial = 0;
    std::vector<PickupWait> m_pickupWaits;
    std::vector<FadeTask> m_fades;
    std::deque<BlockEvent> m_blockEvents;
};
