#include "game/chapter/idle_hints.h"

#include "engine/geometry/random.h"
#include "engine/graphics/spr_file.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/hint_search.h"
#include "game/chapter/location.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/part_game.h"
#include "game/chapter/person_view.h"
#include "game/chapter/quest_object_list.h"
#include "game/common/game_services.h"
#include "game/common/scene_player.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "particles/glim_emitter_instance.h"

#include <limits>

using namespace Engine;

namespace
{
/// Per second.
constexpr float kMapHintFadeOutRate = 3.0f;
/// A draw of the random generator over this is a share from 0 to 1.
constexpr double kLargestDraw = std::numeric_limits<uint32_t>::max();
} // namespace

void CIdleHints::RecheckIfRequested()
{
    if (std::exchange(m_recheck, false))
        UpdateIdleWait(true);
}

bool CIdleHints::HasSomethingToDo(bool countPendingLogic) const
{
    const CLocation& location = *m_game.GetCurrentLocation();
    return (countPendingLogic && m_game.GetLogicTasks().HasWaitingConnections()) || location.HasHiddenObjects() ||
           location.GetLogicObject() || m_game.GetLogicRunner().mapDisabled ||
           !CHintSearch(m_game).CollectUsefulHints(location, false).empty();
}

void CIdleHints::UpdateIdleWait(bool countPendingLogic)
{
    if (!m_game.GetCurrentLocation())
        return;
    const CChapterNotices& notices = m_game.GetNotices();
    if (HasSomethingToDo(countPendingLogic))
    {
        Disarm();
        SwitchMapHintOff();
    }
    else if (!m_armed && !notices.IsLocationCompletePending() && !notices.GetLocationCompleteDialog())
    {
        m_armed = true;
        m_idleTime = 0;
    }
}

void CIdleHints::Disarm()
{
    m_armed = false;
    m_idleTime = 0;
}

bool CIdleHints::IsMapOutOfReach() const
{
    const CLocation* location = m_game.GetCurrentLocation();
    return !location || location->IsHiddenObjectScene() || m_game.GetLogicRunner().mapDisabled;
}

bool CIdleHints::IsTimerHeld() const
{
    return m_game.GetCurrentLocation()->GetBackgroundPlace() || m_game.GetScenePlayer().IsAnyScenePlaying(false) ||
           m_game.IsCurrentLocationBusy(false) || m_game.IsDialogOpen() ||
           m_game.GetNotices().IsLocationCompletePending();
}

void CIdleHints::UpdateNothingToDo(double logicStep)
{
    if (IsMapOutOfReach())
    {
        Disarm();
        SwitchMapHintOff();
        return;
    }
    if (!m_armed || IsTimerHeld())
        return;

    m_idleTime += logicStep;
    if (m_game.GetSettings().GetFloat("nothing_to_do_at_location_time") < m_idleTime)
    {
        Disarm();
        ShowNothingToDoDialog();
        ShowMapHint();
    }
}

void CIdleHints::ShowNothingToDoDialog() const
{
    m_game.GetNotices().OpenNothingToDoDialog();
    m_game.GetInventoryPanel().DropSelection();
    m_game.GetStatistics().Survey("NOTHING_TO_DO_DLG_LOCATION_<%s>", m_game.GetCurrentLocation()->GetName());
}

void CIdleHints::ShowMapHint()
{
    if (m_mapHintShown)
        return;
    StopMapHint();
    m_mapHintShown = true;
    m_mapHintAlpha = 0;
    m_mapHintEffect = m_game.GetEffects().CreateInGameEffect("map_hint", GetMapButtonPoint().ToVector2());
}

void CIdleHints::UpdateMapHint(double logicStep)
{
    if (m_mapHintShown && IsMapOutOfReach())
        SwitchMapHintOff();

    const auto step = static_cast<float>(logicStep);
    if (m_mapHintShown)
    {
        m_mapHintAlpha = ClampUnit(m_mapHintAlpha + step);
        if (m_mapHintEffect)
            m_mapHintEffect->SetTint({1, 1, 1, m_mapHintAlpha});
        return;
    }
    // The effect keeps its colour while the arrow fades, and stops emitting once the arrow is gone.
    m_mapHintAlpha = ClampUnit(m_mapHintAlpha - kMapHintFadeOutRate * step);
    if (m_mapHintAlpha == 0)
        StopMapHint();
}

void CIdleHints::HideMapHint()
{
    m_mapHintShown = false;
}

void CIdleHints::SwitchMapHintOff()
{
    m_mapHintShown = false;
    m_mapHintAlpha = 0;
}

void CIdleHints::StopMapHint()
{
    StopEffect(m_mapHintEffect);
}

CPoint CIdleHints::GetMapButtonPoint() const
{
    const int arrowHeight = m_game.GetResources().sprites.game->GetAnimSprite("arrow").GetFrameHeight();
    return m_game.GetHud().GetControlCenter(HudControl::Map) - CPoint(0, arrowHeight / 2);
}

void CIdleHints::UpdateIdleSparkle(bool logicRuns, double step)
{
    if (m_game.GetApplication().IsExpertMode())
        return;
    // Worked in double and kept as a float, as the interval is.
    if (logicRuns && m_game.GetClock().HasStarted())
        m_sparkleTime = static_cast<float>(m_sparkleTime - step);

    CLocation* location = m_game.GetCurrentLocation();
    if (m_sparkleTime >= 0 || m_game.GetPersonView().GetFade() != 0 || !location || location->GetLogicObject())
        return;
    ShowRandomObjectSparkle(*location);

    // Three successive draws: a share of the period, then the jitter one way and the other.
    CRandom& random = CRandom::Instance();
    const double period = m_game.GetSettings().GetFloat("game_hint_glim_period");
    const double jitter = m_game.GetSettings().GetFloat("game_hint_glim_pediod_delta");
    const double base = period * (random.Next() / kLargestDraw);
    const double later = jitter * (random.Next() / kLargestDraw);
    const double earlier = jitter * (random.Next() / kLargestDraw);
    m_sparkleTime = static_cast<float>(base + later - earlier);
}

void CIdleHints::ShowRandomObjectSparkle(CLocation& location) const
{
    if (location.HasHiddenObjects())
        return;
    // A sparkle invites a click. While the tutorial holds the player to one thing, it falls on nothing it refuses.
    std::vector<const CQuestObject*> candidates;
    for (const CQuestObject* object : m_game.GetQuestObjects().GetAll())
        if (object->location == &location && object->IsVisible() && !object->IsCoin() &&
            object->settings.cursorType != CursorKind::Talk && m_game.TutorialAllowsClickOn(*object))
            candidates.push_back(object);
    if (candidates.empty())
        return;
    const CQuestObject& chosen = *candidates[CRandom::Instance().Next() % candidates.size()];
    location.ShowPlaceEffect(chosen.settings.hasInventoryPosition, chosen);
}
