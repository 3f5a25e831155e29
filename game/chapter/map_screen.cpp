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
    if (state.leftPress && !m_map->IsFading())
        m_map->OnClick();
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
