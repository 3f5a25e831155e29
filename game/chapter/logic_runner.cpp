#include "game/chapter/logic_runner.h"

#include "engine/core/depth_guard.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/crystal_counter.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/hidden_object_search.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location.h"
#include "game/chapter/logic_scenes.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/part_game.h"
#include "game/interface/inventory_list.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_document.h"
#include "sdk/place/place_object_node.h"

using namespace Engine;
using namespace LogicSDK;

namespace
{

CVector2 GetClassicListTarget(const CPartGame& game, const CQuestObject& object)
{
    const CLocation* location = game.GetCurrentLocation();
    if (!location || !location->HasHiddenObjects())
        return {};
    const CPoint centre = game.GetInventoryPanel().GetList().GetListSlotCentre(*location, object);
    return {static_cast<float>(centre.x), static_cast<float>(centre.y)};
}

} // namespace

void CLogicRunner::FireInitBlocks()
{
    const CChapterLogic& logic = m_game.GetLogic();
    for (CLogicInitBlock* block : logic.GetDocument().GetBlocks<CLogicInitBlock>())
    {
        block->MarkReached();
        for (CLogicConnector* connection : block->Pin(InitPin::Output).GetOutgoing())
        {
            FireConnection(*connection, {.quiet = true, .interactive = false}, 0, 0);
            const auto* activity = logic.FindHandler<CActionObjectBlockHandler>(connection->GetTargetBlock());
            if (activity && activity->IsSearch())
                StartHiddenObjectScene(m_game, activity->GetBlock(), 0, 0);
        }
    }
}

void CLogicRunner::FireConnection(CLogicConnector& connection, const FireOptions& options, double time, double step)
{
    const CSettings& properties = connection.GetProperties();
    const LogicWait wait = properties.GetOr("WaitForHiddenResultDlg", false) ? LogicWait::ResultDialog : options.wait;
    m_game.GetIdleHints().RequestRecheck();

    CLogicBlockHandler* handler = m_game.GetLogic().FindHandlerOfBlock(connection.GetTargetBlock());
    const bool reachesTarget = options.target && handler == options.target;
    const float delay = LogicBlock::GetDelay(connection);
    const LogicEvent event{.connection = &connection,
                           .fadeTime = LogicBlock::GetConnectorFadeTime(connection),
                           .time = time,
                           .step = step,
                           .quiet = options.quiet,
                           .interactive = options.interactive,
                           .extra = options.extra};
    ApplyMapSwitchAndSound(properties);

    if ((delay != 0.0f && !reachesTarget) || wait != LogicWait::Nothing)
    {
        m_game.GetLogicTasks().Schedule(handler, event, delay, wait);
    }
    else if (connection.GetTargetBlock().GetKind() == BlockKind::Object &&
             properties.GetOr("ShowHiddenResultDlg", false))
    {
        m_game.GetNotices().OpenHiddenObjectResultDialog(dynamic_cast<CQuestObject*>(handler));
        m_game.GetLogicTasks().Schedule(handler, event, delay, LogicWait::ResultDialog);
        RunSceneEndActions(m_game, properties);
    }
    else
    {
        Deliver(handler, event);
    }
}

void CLogicRunner::Deliver(CLogicBlockHandler* handler, const LogicEvent& event)
{
    CLogicConnector& connection = *event.connection;
    const DepthGuard guard(FormatString("Logic connections to block '%s'", connection.GetTargetBlock().GetName()));
    connection.MarkFired();
    if (handler)
        handler->OnEvent(event);
    StartConnectionScene(m_game, connection, event.time);
}

void CLogicRunner::ApplyMapSwitchAndSound(const CSettings& properties)
{
    mapDisabled = properties.GetOr("DisableMap", mapDisabled);
    if (properties.Has("PlaySoundFX"))
        m_game.GetResources().chapterSounds->PlaySampleRef(properties.Get<SampleRef>("PlaySoundFX"));
}

void CLogicRunner::FireConsequences(CLogicBlock& actionObjectBlock)
{
    for (CLogicConnector* connection : actionObjectBlock.Pin(ActionObjectPin::Consequences).GetOutgoing())
        FireConnection(*connection, {}, m_game.GetClock().GetLogicTime(), 0);
}

void CLogicRunner::FlyHiddenPartToInventory(CQuestObject& object, bool animate, bool toInventoryCell, bool extra)
{
    const bool isClassic = object.settings.classicHiddenObject;
    const bool play = animate && !object.IsPickupWithoutFly();
    if (play)
    {
        if (const CLocation* location = m_game.GetCurrentLocation())
            location->GetHintIndicators().RemoveHintsForObject(object);
        m_game.PlayGameSound(isClassic ? "hidden_part_found_fly_HO" : "hidden_part_found_fly");
    }

    CInventoryPanel& panel = m_game.GetInventoryPanel();
    if (isClassic)
    {
        object.StartFlyToInventory({.target = GetClassicListTarget(m_game, object)});
        panel.AddPendingUnit(object);
    }
    else if (object.IsCoin())
    {
        FlyToCrystalCounter(m_game, object);
    }
    else if (toInventoryCell)
    {
        const int cell = panel.FindOrAddObject(object);
        // It holds its cell from now on, so that hiding it takes it out of the panel as it does any other item.
        object.inInventory = true;
        if (!object.IsPickupWithoutFly())
        {
            object.StartFlyToInventory({.cell = cell});
            panel.AddPendingUnit(object);
        }
    }
    else
    {
        const int cell = panel.TakeObject(object, play, extra);
        object.inInventory = true;
        if (!play)
            object.StartPickupFly(cell);
    }

    if (!play || !object.settings.crossFadeOnPickup)
        object.GetPlaceObject().SetHidden(true);
    if (!play && object.settings.highlightTwin)
        object.settings.highlightTwin->SetHidden(true);
    if (!isClassic)
        object.enabled = false;
    object.found = true;
    if (isClassic && object.location)
        object.location->GetHiddenObjectList().OnObjectFound(object);
}

void CLogicRunner::OnHiddenPartPlaced(CQuestObject& object, bool extra, double time, double step)
{
    m_game.PlayGameSound("hidden_part_put");
    m_game.GetIdleHints().RequestRecheck();
    m_game.GetInventoryPanel().RemovePendingUnit(object);
    m_game.GetLogicTasks().FirePickupWaits(object, extra, time, step);
}
