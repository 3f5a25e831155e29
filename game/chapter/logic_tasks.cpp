#include "game/chapter/logic_tasks.h"

#include "engine/core/log.h"
#include "engine/input/mouse.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/empty_clicks.h"
#include "game/chapter/hidden_object_search.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location.h"
#include "game/chapter/location_list.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pending_flights.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/logic_block.h"
#include "sdk/logic/logic_connector.h"
#include "sdk/place/place_glim_node.h"

#include <algorithm>

using Engine::CLog;
using LogicSDK::ActionFlag;

namespace
{

// Delayed connections may form a ring, which never runs dry.
constexpr int kMaxFiringsPerRun = 1024;
constexpr int kMaxFlushPasses = 32;

constexpr double kLeastRemaining = -1.0;

void SetColor(const CQuestObject& object, const Engine::CColor& color)
{
    const CPlaceObjectNode& node = object.GetPlaceObject();
    if (!node.IsGroup())
        return node.GetObject().SetColor(color);
    for (const CPlaceObjectNode& member : node.GetChildren())
        member.GetObject().SetColor(color);
}

bool HasLivingParticles(const CQuestObject& object)
{
    return object.GetPlaceObject().IsEmitter() && object.GetPlaceObject().AsGlimObject().IsAnyActive();
}

bool IsTalk(const LogicSDK::CLogicBlock& block)
{
    return block.GetKind() == LogicSDK::BlockKind::Message && block.GetProperties().GetOr("MessageBox", false);
}

/// A wait before a conversation delays the block in front of its first line, which brings the speakers on.
bool OpensTalk(const LogicSDK::CLogicBlock& block)
{
    return IsTalk(block) || std::ranges::any_of(block.GetAllOutgoing(), [](const LogicSDK::CLogicConnector* next) {
               return IsTalk(next->GetTargetBlock());
           });
}

} // namespace

void CLogicTasks::Schedule(CLogicBlockHandler* handler, LogicEvent event, double delay, LogicWait wait)
{
    event.extra = false;
    event.spare = event.interactive;
    m_delayed.push_back({handler, event, delay, wait, m_nextSerial++});
}

bool CLogicTasks::IsSpared(const DelayedConnection& entry, DelayedRun run) const
{
    if (run.holdWhileResultDialog && entry.wait == LogicWait::ResultDialog &&
        m_game.GetNotices().GetHiddenResultDialog())
        return true;
    // A conversation that falls due while another is open would replace it, and lose it with its speakers still
    // counted: it waits for its turn. One that falls due under a notice waits for the notice to be closed, as a
    // conversation is read on by clicks anywhere and would take the clicks made on the notice's button. One that falls
    // due in a frame with a press waits for the next frame: the room takes the press on the frame's last step, and a
    // long frame would bring the line up in an earlier one, over a press that was made at the room; a run that must
    // finish all that is due, as before leaving a room, does not wait for it. Only a save takes it at once.
    const bool pressed = !run.force && m_game.GetApplication().GetMouse().WasButtonPressed(Engine::MouseButton::Left);
    const bool roomTaken =
        m_game.GetCharacterDialog().GetDialog() || m_game.GetNotices().GetMessageBalloon() || pressed;
    if ((run.holdWhileResultDialog || !run.force) && roomTaken && OpensTalk(entry.event.connection->GetTargetBlock()))
        return true;
    return run.locationsOnly && !dynamic_cast<CLocation*>(entry.handler);
}

void CLogicTasks::ProcessDelayedConnections(DelayedRun run, double time, double step)
{
    uint64_t next = 0;
    for (int firings = 0; firings < kMaxFiringsPerRun;)
    {
        const auto entry = std::ranges::lower_bound(m_delayed, next, {}, &DelayedConnection::serial);
        if (entry == m_delayed.end())
            return;
        next = entry->serial + 1;
        if (IsSpared(*entry, run))
            continue;

        const bool counts = entry->wait == LogicWait::Nothing;
        entry->remaining = std::max(entry->remaining - (counts ? step : 0.0), kLeastRemaining);
        if (!run.force && !(counts && entry->remaining <= 0))
            continue;

        DelayedConnection due = *entry;
        m_delayed.erase(entry);
        due.event.time = time;
        due.event.step = step;
        due.event.forced = run.force;
        m_game.GetIdleHints().RequestRecheck();
        m_game.GetLogicRunner().Deliver(due.handler, due.event);
        ++firings;
    }
}

void CLogicTasks::ReleaseWaitingConnections(LogicWait wait)
{
    for (DelayedConnection& entry : m_delayed)
    {
        if (entry.wait == wait)
            entry.wait = LogicWait::Nothing;
    }
}

void CLogicTasks::AddPickupWait(LogicSDK::CLogicConnector& connection, CQuestObject& object)
{
    m_pickupWaits.push_back({&connection, &object});
}

void CLogicTasks::FirePickupWaits(CQuestObject& object, bool extra, double time, double step)
{
    const auto first = [&] { return std::ranges::find(m_pickupWaits, &object, &PickupWait::object); };
    for (auto entry = first(); entry != m_pickupWaits.end(); entry = first())
    {
        LogicSDK::CLogicConnector& connection = *entry->connection;
        m_pickupWaits.erase(entry);
        m_game.GetLogicRunner().FireConnection(connection, {.quiet = true, .extra = extra, .target = &object}, time,
                                               step);
    }
}

void CLogicTasks::AddActionFade(CQuestObject& object, LogicSDK::ActionFlags flags, double duration)
{
    m_fades.push_back({.object = &object, .remaining = duration, .duration = duration, .actionFlags = flags});
}

void CLogicTasks::AddFadeTask(CQuestObject& object, FadeDirection direction, double duration, bool particles,
                              bool asColor)
{
    m_fades.push_back({&object, duration, duration, direction, particles, asColor});
}

bool CLogicTasks::RemoveTimedTask(CQuestObject& object)
{
    const auto task = std::ranges::find(m_fades, &object, &FadeTask::object);
    if (task == m_fades.end())
        return false;
    object.fading = false;
    m_fades.erase(task);
    return true;
}

void CLogicTasks::ApplyFade(const FadeTask& task)
{
    CQuestObject& object = *task.object;
    const float left = task.duration > 0 ? static_cast<float>(std::max(task.remaining, 0.0) / task.duration) : 0.0f;
    const float alpha = task.direction == FadeDirection::In ? 1.0f - left : left;
    if (task.actionFlags)
    {
        if (task.actionFlags->Has(ActionFlag::DeactivateClicked))
            object.enabled = false;
        if (task.actionFlags->Has(ActionFlag::HideClicked))
            object.SetAlpha(alpha);
    }
    else if (!task.particles)
    {
        if (task.direction == FadeDirection::In)
            object.Show();
        object.SetAlpha(alpha);
    }
    else if (task.asColor)
    {
        SetColor(object, {1.0f, 1.0f, 1.0f, alpha});
    }
}

void CLogicTasks::EndFade(const FadeTask& task)
{
    task.object->fading = false;
    task.object->SetAlpha(1.0f);
    if (task.direction == FadeDirection::In && !task.particles)
        task.object->Show();
    else
        task.object->Hide();
}

void CLogicTasks::ProcessFadeTasks(bool force, double step)
{
    for (size_t index = 0; index < m_fades.size();)
    {
        m_fades[index].remaining -= step;
        const FadeTask task = m_fades[index];
        task.object->fading = true;
        ApplyFade(task);
        if (!force && task.remaining > 0 && (!task.particles || HasLivingParticles(*task.object)))
        {
            ++index;
            continue;
        }
        m_fades.erase(m_fades.begin() + static_cast<std::ptrdiff_t>(index));
        EndFade(task);
    }
}

void CLogicTasks::QueueBlockEvent(CSummatorBlockHandler& handler, const LogicEvent& event)
{
    m_blockEvents.push_back({&handler, event});
}

void CLogicTasks::ProcessBlockEvents(double time, double step)
{
    for (int firings = 0; firings < kMaxFiringsPerRun && !m_blockEvents.empty(); ++firings)
    {
        BlockEvent entry = m_blockEvents.front();
        m_blockEvents.pop_front();
        entry.event.time = time;
        entry.event.step = step;
        entry.handler->Fire(entry.event);
    }
}

bool CLogicTasks::HasWaitingConnections() const
{
    return !m_delayed.empty() || !m_pickupWaits.empty() || !m_blockEvents.empty();
}

bool CLogicTasks::HasRunningLogic(bool ignoreDelayed) const
{
    return !m_blockEvents.empty() || (!ignoreDelayed && !m_delayed.empty()) || !m_fades.empty() ||
           !m_game.GetInventoryPanel().GetPendingUnits().empty();
}

bool CLogicTasks::HasPendingLogic(bool ignoreDelayed) const
{
    return HasRunningLogic(ignoreDelayed) || !m_pickupWaits.empty();
}

void CLogicTasks::FlushOnce(bool holdForResultDialog, double time, double step)
{
    ProcessBlockEvents(time, step);
    m_game.GetEmptyClicks().ResetEmptyClicks();
    m_game.GetLocations().FinishAllLocationScenes();
    UpdatePictureListFlags(m_game);
    FinishPendingFlights(m_game, time, step);
    ProcessDelayedConnections({.force = true, .holdWhileResultDialog = holdForResultDialog}, 0, 0);
    ProcessFadeTasks(true, 0);
}

void CLogicTasks::FlushLogic(bool holdForResultDialog, double time, double step)
{
    for (int pass = 0; pass < kMaxFlushPasses; ++pass)
    {
        FlushOnce(holdForResultDialog, time, step);
        if (!HasPendingLogic(holdForResultDialog))
            return;

        // Nothing is under way any more, so what these wait for will never come by itself.
        while (!m_pickupWaits.empty() && !HasRunningLogic(holdForResultDialog))
            FirePickupWaits(*m_pickupWaits.front().object, false, time, step);
    }

    const std::string_view block =
        m_delayed.empty() ? "" : m_delayed.front().event.connection->GetTargetBlock().GetName().AsView();
    CLog::Instance().WriteLine("The chapter's logic does not come to rest: block '%s' is still pending", block);
}
