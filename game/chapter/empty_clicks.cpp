#include "game/chapter/empty_clicks.h"

#include "engine/input/mouse.h"
#include "game/chapter/chapter_effects.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/message_line.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "game/common/game_services.h"
#include "game/interface/tutorial.h"
#include "particles/glim_emitter_instance.h"
#include "sdk/place/place_file.h"
#include "sdk/place/setting_references.h"

#include <algorithm>

namespace
{
constexpr std::string_view kCrashScene = "default_cursor_crash";
constexpr std::string_view kCrashLayer = "default_cutsor_crash";
} // namespace

void CEmptyClicks::UpdateEmptyClicks(const StepState& state)
{
    if (m_game.IsFullAuto() || state.overInterface)
        return;
    CLocation* location = m_game.GetCurrentLocation();
    if (IsFrozen() || !location || !location->HasHiddenObjects())
        return RunFreezeDown(state.step);

    const Engine::CSettings& tuning = m_game.GetSettings();
    if (IsEmptyClick(state))
    {
        m_timeSinceClick = 0;
        if (++m_count > tuning.GetInt("max_empty_clicks"))
            Freeze(*location);
    }
    else if (!state.leftPress && m_count != 0)
    {
        m_timeSinceClick += state.step;
        if (tuning.GetFloat("empty_click_reset_time") < m_timeSinceClick)
            ResetEmptyClicks();
    }
}

bool CEmptyClicks::IsEmptyClick(const StepState& state) const
{
    const Tutorial* tutorial = m_game.GetTutorial();
    return state.RoomPress() && state.isLastStep && (state.hovered.empty() || !state.clicked) &&
           !state.refusedByTutorial && !state.overFadingObject && !(tutorial && tutorial->IsClickToContinueStep());
}

void CEmptyClicks::Freeze(CLocation& location)
{
    ++m_game.GetStatistics().cursorFreezes;
    ++location.GetHiddenObjectList().freezes;
    m_freezePoint = m_game.GetApplication().GetMouse().GetPosition();
    m_game.GetEffects().CreateInGameEffect("cursor_crush", m_freezePoint.ToVector2());
    m_freezeTime = m_game.GetSettings().GetFloat("cursor_freez_time");
    m_game.GetMessageLine().ShowMessage(m_game.GetText("HINT_MESSAGES_HO"));
}

void CEmptyClicks::RunFreezeDown(double step)
{
    m_freezeTime -= step;
    if (m_freezeTime > 0)
        AnimateCursorFreeze();
    else
        m_inSecondHalf = false;
    if (m_freezeTime < 0)
        ResetEmptyClicks();
}

void CEmptyClicks::AnimateCursorFreeze()
{
    // The crash plays forwards in the first half of the freeze and backwards in the second.
    const double length = m_game.GetSettings().GetFloat("cursor_freez_time");
    const bool secondHalf = m_freezeTime <= length * 0.5;
    if (secondHalf && !std::exchange(m_inSecondHalf, true))
        m_freezePoint = m_game.GetApplication().GetMouse().GetPosition();

    CPlaceFile& place = *m_game.GetResources().places.common;
    const double duration = CreateSceneInterval(place, kCrashScene).GetLength();
    place.AnimateSubScene(kCrashScene, std::min(secondHalf ? m_freezeTime : length - m_freezeTime, duration));
}

void CEmptyClicks::ResetEmptyClicks()
{
    m_count = 0;
    m_freezeTime = 0;
    m_timeSinceClick = 0;
}

void CEmptyClicks::DrawCursorFreezeIndicator() const
{
    if (!IsFrozen())
        return;
    CPlaceFile& place = *m_game.GetResources().places.common;
    const Engine::CVector2 point = m_freezePoint.ToVector2();
    place.DrawLayer(place.GetLayer(kCrashLayer), point.x, point.y);
}
