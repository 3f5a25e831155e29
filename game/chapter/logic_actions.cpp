// The half of CLogicRunner that leads from a click to the consequences of an action.

#include "engine/locale/locale_manager.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/logic_scenes.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "game/chapter/way_back.h"
#include "game/common/game_services.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/inventory_tip.h"
#include "game/interface/tutorial.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/place/place_object_node.h"

using namespace Engine;
using namespace LogicSDK;

struct CLogicRunner::Click
{
    /// Null for a plain click.
    CQuestObject* selected;
    CQuestObject& clicked;
    bool inCurrentLocation;
    double time;
    double step;
};

namespace
{

/// The two connections that join an inventory object to an object through an action.
struct UsePath
{
    CLogicConnector* toAction;
    CLogicConnector* toObject;
};

/// The inventory object that a click on the object applies, or null.
CQuestObject* GetAppliedObject(const CPartGame& game, const CQuestObject& object)
{
    const bool ignoresSelection = object.GetBlockProperties().GetOr("CanApplySelectedObject", false);
    return ignoresSelection ? nullptr : game.GetInventoryPanel().GetSelected();
}

/// The connection from the first action that needs no inventory object, or null.
CLogicConnector* FindPlainAction(const CQuestObject& object)
{
    for (CLogicConnector* connection : object.GetBlock().Pin(ObjectPin::Actions).GetIncoming())
    {
        const CLogicBlock& action = connection->GetSourceBlock();
        if (action.GetKind() == BlockKind::Action && action.Pin(ActionPin::Item).GetIncoming().empty())
            return connection;
    }
    return nullptr;
}

std::vector<UsePath> FindUsePaths(const CQuestObject& selected, const CQuestObject& object)
{
    std::vector<UsePath> paths;
    for (CLogicConnector* toAction : selected.GetBlock().Pin(ObjectPin::Uses).GetOutgoing())
    {
        if (toAction->GetTargetBlock().GetKind() != BlockKind::Action)
            continue;
        for (CLogicConnector* toObject : toAction->GetTargetBlock().Pin(ActionPin::Targets).GetOutgoing())
        {
            if (&toObject->GetTargetBlock() == &object.GetBlock())
            {
                paths.push_back({toAction, toObject});
                break;
            }
        }
    }
    return paths;
}

/// A way back (a room's "back", a close-up's "exit") and a thing lying in the room to be picked up are taken whatever
/// is held, unless the story gives the held thing a use there: held, it would read as a wrong use, keep the player in
/// or leave the thing lying.
bool IsTakenWhateverIsHeld(const CPartGame& game, const CQuestObject& selected, const CQuestObject& object)
{
    const bool liesInTheRoom = object.settings.hasInventoryPosition && object.location == game.GetCurrentLocation() &&
                               !game.GetInventoryPanel().Contains(object) && FindPlainAction(object);
    return (CWayBack::LeadsBack(object) || liesInTheRoom) && FindUsePaths(selected, object).empty();
}

void EndHintsAndTellTutorial(const CPartGame& game, const CQuestObject& object)
{
    if (const CLocation* location = game.GetCurrentLocation())
        location->GetHintIndicators().RemoveHintsForObject(object);
    if (Tutorial* tutorial = game.GetTutorial())
        tutorial->OnObjectClicked(object.GetPlaceObject().GetName());
}

void ReportIncorrectClick(const CPartGame& game, const CQuestObject& object)
{
    ++game.GetStatistics().incorrectClicks;
    game.GetStatistics().Survey("INCORRECT_CLICK_<%s>", object.GetBlockName());

    const CString& message = object.settings.clickMessage;
    if (message.IsEmpty())
        game.GetMessageLine().ShowIncorrectClickMessage();
    else if (game.GetApplication().GetLocaleManager().HasString(message))
        game.GetMessageLine().ShowMessage(game.GetText(message));
    else
        game.GetMessageLine().ShowMessage(message);
}

void ReportIncorrectUse(const CPartGame& game, const CQuestObject& selected, std::string_view target)
{
    ++game.GetStatistics().incorrectUses;
    game.GetStatistics().Survey("INCORRECT_USE_<%s>_TO_<%s>", selected.GetBlockName(), target);

    const CString message = game.GetMessageLine().GetIncorrectUseMessage();
    game.GetInventoryPanel().Deselect(true);
    if (!message.IsEmpty())
        game.GetMessageLine().ShowMessage(message);
}

} // namespace

void CLogicRunner::OnQuestObjectClicked(CQuestObject& object, double time, double step)
{
    CQuestObject* selected = GetAppliedObject(m_game, object);
    if (selected && IsTakenWhateverIsHeld(m_game, *selected, object))
    {
        m_game.GetInventoryPanel().Deselect(true);
        selected = nullptr;
    }
    if (selected)
        OnUse(*selected, object, time, step);
    else
        OnPlainClick(object, time, step);
}

bool CLogicRunner::CanApplySelectionToHovered(const CQuestObject& object) const
{
    const CQuestObject* selected = GetAppliedObject(m_game, object);
    return selected ? !FindUsePaths(*selected, object).empty() : FindPlainAction(object) != nullptr;
}

bool CLogicRunner::TakesWhateverIsHeld(const CQuestObject& object) const
{
    const CQuestObject* selected = GetAppliedObject(m_game, object);
    return selected && IsTakenWhateverIsHeld(m_game, *selected, object);
}

void CLogicRunner::OnIncorrectUse(const CQuestObject& selected, std::string_view target)
{
    m_game.GetStepState().useAnswered = true;
    ReportIncorrectUse(m_game, selected, target);
}

void CLogicRunner::OnPlainClick(CQuestObject& object, double time, double step)
{
    CLogicConnector* connection = FindPlainAction(object);
    if (!connection)
    {
        if (!object.settings.disableMessages)
            ReportIncorrectClick(m_game, object);
        return;
    }

    connection->MarkFired();
    const bool inCurrentLocation = object.location == m_game.GetCurrentLocation();
    RunActionBlock(connection->GetSourceBlock(), {nullptr, object, inCurrentLocation, time, step});
    EndHintsAndTellTutorial(m_game, object);
    m_game.GetIdleHints().RequestRecheck();
    if (!object.settings.disableMessages && !object.settings.clickMessage.IsEmpty())
        m_game.GetMessageLine().ShowMessage(object.settings.clickMessage);
}

void CLogicRunner::OnUse(CQuestObject& selected, CQuestObject& object, double time, double step)
{
    m_game.GetStepState().useAnswered = true;
    const std::vector<UsePath> paths = FindUsePaths(selected, object);
    if (paths.empty())
    {
        if (!object.settings.disableMessages)
            ReportIncorrectUse(m_game, selected, object.GetBlockName());
        return;
    }

    for (const UsePath& path : paths)
    {
        path.toAction->MarkFired();
        path.toObject->MarkFired();
    }
    // A thing put to its use is the player moving on: a remark still up may ask for this very use ("The lantern
    // first"). What the use says comes after.
    m_game.GetMessageLine().Dismiss();
    EndHintsAndTellTutorial(m_game, object);
    RunActionBlock(paths.back().toAction->GetTargetBlock(), {&selected, object, true, time, step});
    m_game.GetIdleHints().RequestRecheck();
}

void CLogicRunner::RunActionBlock(CLogicBlock& action, const Click& click)
{
    action.MarkReached();
    click.clicked.GetBlock().MarkReached();
    if (click.selected)
        click.selected->GetBlock().MarkReached();
    if (Tutorial* tutorial = m_game.GetTutorial())
        tutorial->Notify(action.GetName());

    auto& handler = *m_game.GetLogic().FindHandler<CActionBlockHandler>(action);
    if (handler.WaitsForOtherScenes() && m_game.IsCurrentLocationBusy(true))
        return;

    const CChapterStatistics& statistics = m_game.GetStatistics();
    const CString& clickedName = click.clicked.GetBlockName();
    if (click.selected)
        statistics.Survey("ACTION_BLOCK_<%s>_<%s>_TO_<%s>", action.GetName(), click.selected->GetBlockName(),
                          clickedName);
    else
        statistics.Survey("ACTION_BLOCK_<%s>_<%s>", action.GetName(), clickedName);

    ApplyActionFlags(action, click);
    handler.ran = true;
    ApplyMapSwitchAndSound(action.GetProperties());
    if (action.GetProperties().GetOr("ClearSelection", false))
        m_game.GetInventoryPanel().Deselect(true);
    StartActionScene(m_game, action);
    FireActionConsequences(action, click);
}

void CLogicRunner::ApplyActionFlags(const CLogicBlock& action, const Click& click)
{
    const ActionFlags flags = LogicBlock::GetActionFlags(action);
    if (click.selected && flags.Has(ActionFlag::HideSelected))
        click.selected->Hide();
    else if (m_game.GetInventoryPanel().GetSelected())
        m_game.GetInventoryPanel().GetTip().Hide();

    if (const float fadeTime = LogicBlock::GetFadeTime(action); fadeTime != 0.0f)
        return m_game.GetLogicTasks().AddActionFade(click.clicked, flags, fadeTime);
    if (flags.Has(ActionFlag::HideClicked))
        click.clicked.Hide();
    if (flags.Has(ActionFlag::DeactivateClicked))
        click.clicked.enabled = false;
}

CLogicRunner::Pickup CLogicRunner::StartPickup(CLogicBlock& action, const CQuestObject& clicked)
{
    for (CLogicConnector* connection : action.Pin(ActionPin::Consequences).GetOutgoing())
    {
        CQuestObject* object = m_game.GetLogic().FindQuestObjectOfBlock(connection->GetTargetBlock());
        if (!object || (object != &clicked && !object->IsCoin()) ||
            !LogicBlock::GetConnectorFlags(*connection).Has(ConnectorFlag::Pickup))
            continue;

        const float delay = LogicBlock::GetDelay(*connection);
        if (delay == 0.0f)
            FlyHiddenPartToInventory(*object, true, true, false);
        else
            m_game.GetLogicTasks().Schedule(object, {.connection = connection, .interactive = true}, delay,
                                            LogicWait::Nothing);

        if (LogicBlock::GetTriggerDontWaitForPickup(*connection))
            return {};
        return {.awaited = object, .hasArrived = delay == 0.0f && !object->IsFlying()};
    }
    return {};
}

void CLogicRunner::FireActionConsequences(CLogicBlock& action, const Click& click)
{
    const Pickup pickup = click.inCurrentLocation ? StartPickup(action, click.clicked) : Pickup{};
    const std::vector<CLogicConnector*> consequences = action.Pin(ActionPin::Consequences).GetOutgoing();
    const CLocation* current = m_game.GetCurrentLocation();
    const bool mayLeaveCloseUp =
        current && current->GetBackgroundPlace() && consequences.size() == 1 && !click.selected;

    bool leavesCloseUp = false;
    for (CLogicConnector* connection : consequences)
    {
        if (pickup.awaited && !LogicBlock::GetTriggerDontWaitForPickup(*connection))
        {
            m_game.GetLogicTasks().AddPickupWait(*connection, *pickup.awaited);
            continue;
        }

        leavesCloseUp =
            mayLeaveCloseUp && LogicBlock::GetConnectorFlags(*connection).Has(ConnectorFlag::MoveToLocation);
        if (auto* sounds = leavesCloseUp ? m_game.GetApplication().GetCommonSoundPart() : nullptr)
            sounds->PlayFX("button1");
        FireConnection(*connection, {}, click.time, click.step);
    }

    if (pickup.hasArrived)
        OnHiddenPartPlaced(*pickup.awaited, false, click.time, click.step);
    if (leavesCloseUp)
        m_game.GetLogicTasks().FlushLogic(false, m_game.GetClock().GetLogicTime(), 0);
}
