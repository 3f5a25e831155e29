// Automatic play: the chapter follows its own hints by the same road that the player's clicks take.

#include "game/chapter/chapter_hints.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/hint_search.h"
#include "game/chapter/location.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "game/chapter/way_back.h"
#include "game/common/scene_player.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_object_node.h"

namespace
{
/// After so many moves in one location, its own objects are given up.
constexpr int kAutomaticHintLimit = 50;

void PressAt(const Engine::CVector2& point, CQuestObject* item, StepState& state)
{
    state.locationCursor = point;
    state.leftPress = true;
    if (!item)
        return;
    item->FinishFlight(true, state.logicTime, state.logicStep);
    item->GetGame().GetInventoryPanel().Select(*item);
}
} // namespace

void CChapterHints::RunAutomaticHint(StepState& state)
{
    const CLocation* location = m_game.GetCurrentLocation();
    if (!location)
        return;
    if (!state.hintRequested || location->IsAnySceneRunning(true) || m_game.IsDialogOpen())
    {
        if (m_game.IsFullAuto())
        {
            CutScenesShort();
            SettleLogic(state);
        }
        return;
    }

    const HintTargets targets =
        CHintSearch(m_game).CollectUsefulHints(*location, true, m_automaticHints < kAutomaticHintLimit);
    if (!targets.empty())
        return ActOn(PickHintTarget(targets), state);

    CutScenesShort();
    if (!state.inputAllowed)
        return;
    SettleLogic(state);
    if (!m_game.GetMapScreen().IsOpen())
        m_game.GetWayBack().GoToMap(state.logicTime, state.logicStep);
}

void CChapterHints::CutScenesShort() const
{
    CLocation& location = *m_game.GetCurrentLocation();
    location.FinishScenes();
    location.RemoveScenes();
    m_game.GetScenePlayer().FinishOnceScenes();
    m_game.GetScenePlayer().RemoveOnceScenes();
}

void CChapterHints::SettleLogic(const StepState& state) const
{
    m_game.GetInventoryPanel().DropSelection();
    m_game.GetLogicTasks().FlushLogic(true, state.logicTime, 0);
}

void CChapterHints::ActOn(const CHintTarget& target, StepState& state) const
{
    CQuestLogicObject* lock = m_game.GetCurrentLocation()->GetLogicObject();
    if (lock && (target.kind == HintKind::WholeLock || lock->IsSolvedBySkip()))
        lock->SetSolved();
    else if (lock && target.kind == HintKind::LockStep)
        lock->SkipStep(state.logicTime, state.logicStep);
    else if (target.kind == HintKind::Point)
    {
        state.inputInjected = true;
        PressAt(target.point, target.dataObject, state);
    }
    else if (target.kind == HintKind::Object && target.object->isBackObject)
        m_game.GetHud().Press(HudControl::Back);
    else if (target.kind == HintKind::Object)
    {
        const CQuestObject& object = *target.object;
        PressAt(object.IsVisible() ? object.RandomPointInside() : object.GetPlaceObject().GetTransform().position.XY(),
                target.dataObject, state);
        if (!object.enabled)
            state.hintRequested = false;
    }
}
