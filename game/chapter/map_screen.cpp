#include "game/chapter/map_screen.h"

#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location_change.h"
#include "game/chapter/location_list.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/chapter/step_state.h"
#include "game/chapter/way_back.h"
#include "game/common/scene_player.h"
#include "game/interface/chapter_map.h"
#include "game/interface/inventory_panel.h"
#include "sdk/place/place_file.h"

CMapScreen::CMapScreen(CPartGame& game) : CChapterComponent(game) {}

CMapScreen::~CMapScreen() = default;

void CMapScreen::Load()
{
    m_map = std::make_unique<CChapterMap>(m_game.GetResources().places.map, m_game);
    m_map->Reset();
}

void CMapScreen::SetOpen(bool open)
{
    m_open = open;
    if (open)
        ForgetRefusedPress();
}

bool CMapScreen::IsClosing() const
{
    return m_map && m_map->IsLeaving();
}

float CMapScreen::GetFade() const
{
    return m_map->GetFade();
}

void CMapScreen::Reset()
{
    m_map->Reset();
}

void CMapScreen::StepMap(StepState& state)
{
    const bool paused = m_game.GetPauseMenu().IsVisible();
    m_map->Update(paused, state.workspaceCursor, state.time, state.step);
    if (paused)
        return;

    m_game.GetInventoryPanel().Step(false, true, state.logicTime, state.logicStep);
    if (m_map->IsLeaving())
        KeepRefusedPress(state);
    else if (state.leftPress && !m_map->IsFading())
    {
        m_map->OnClick();
        // The press shows in the rest of the frame's steps too, and it has already chosen.
        state.pressAnswered = m_map->IsLeaving();
    }
    GoToChosenLocation(state);

    if (m_map->IsLeaving())
        m_game.GetWayBack().UpdateBackButtonAlpha(m_map->IsFading() ? m_map->GetFade() : 0.0f);
    if (m_map->IsClosed())
    {
        m_game.GetScenePlayer().FinishOnceScenes();
        m_map->Reset();
        m_open = false;
        m_game.GetHud().LayoutMenuButton(false);
        m_game.GetWayBack().SettleBackButton();
    }
}

void CMapScreen::KeepRefusedPress(const StepState& state)
{
    // A press that the automatic hint made is its own to make again, and the bar takes its own presses already.
    if ((state.leftPress || state.rightPress) && !state.pressAnswered && !state.hintRequested && !state.overHud)
        m_refusedPress = RefusedPress{state.screenCursor, !state.leftPress};
}

bool CMapScreen::HandOverRefusedPress(StepState& state)
{
    if (m_open || !m_refusedPress)
        return false;
    const RefusedPress press = *m_refusedPress;
    if (state.isLastStep)
        ForgetRefusedPress();
    // A press made in this frame is the player's latest, and it stands.
    if (state.leftPress || state.rightPress)
        return false;

    state.leftPress = !press.right;
    state.rightPress = press.right;
    state.screenCursor = press.point;
    // The mouse shows no press now, so an open lock is told of it.
    state.inputInjected = true;
    return true;
}

void CMapScreen::GoToChosenLocation(const StepState& state)
{
    const CChapterMapLocation* chosen = m_map->TakeChosenLocation();
    if (!chosen)
        return;
    m_game.GetIdleHints().Disarm();
    m_game.GetHud().SetBarInputDisabled(false);

    const CLocation* location = m_game.GetLocations().GetAt(chosen->GetLocationIndex());
    if (!location)
        return;
    if (location == m_game.GetCurrentLocation())
        m_game.GetLocationChange().SetAmbientSound(*location);
    else
        m_game.GetLocationChange().ChangeLocationByIndex(chosen->GetLocationIndex(), true, state.logicTime,
                                                         state.logicStep);
}

void CMapScreen::UpdateScenes(double step)
{
    m_map->UpdateScenes(step);
}

void CMapScreen::Draw()
{
    m_map->Draw();
}
