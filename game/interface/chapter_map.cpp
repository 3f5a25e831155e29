#include "game/interface/chapter_map.h"

#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location_list.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "game/common/scene_player.h"
#include "game/interface/tutorial.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_resource_holder.h"
#include "sdk/place/setting_references.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr float kHurriedFadeTime = 0.1f;
constexpr float kLongestCompletionTime = 10.0f;
} // namespace

CChapterMap::CChapterMap(Engine::CRefPointer<CPlaceFile> place, CPartGame& game)
    : m_place(std::move(place)), m_game(game),
      m_scenePlayer(Engine::MakeRef<CScenePlayer>(game.GetResources().placeHolder.Get())),
      m_clock(Engine::MakeRef<CTimeline>(nullptr, 0.0))
{
    m_clock->SetRelativeClock(true);
    m_clock->Update(0, 0);
    BuildLocations();
}

CChapterMap::~CChapterMap() = default;

void CChapterMap::BuildLocations()
{
    const float firstHighlight = m_game.GetSettings().GetFloat("map_location_min_scale");
    for (CPlaceObjectNode& object : m_place->GetLayer("locations").GetObjects())
        m_locations.emplace_back(object, m_game.GetLocations().FindLocationIndexByMapEntry(&object), firstHighlight);

    const int names = m_place->GetLayer("names").GetObjects().GetCount();
    const int pictures = m_place->GetLayer("locations_pic").GetObjects().GetCount();
    if (names != std::ssize(m_locations) || pictures > names)
        throw Engine::CException(Engine::FormatString("Map '%s' has %d locations, but %d names and %d pictures",
                                                      m_place->GetName(), m_locations.size(), names, pictures));
}

CChapterMapLocation* CChapterMap::FindLocation(const CPlaceObjectNode* object)
{
    const auto found = std::ranges::find_if(m_locations, [&](const auto& each) { return &each.GetObject() == object; });
    return found == m_locations.end() ? nullptr : &*found;
}

Engine::CPoint CChapterMap::GetLocationScreenPoint(int position) const
{
    const Engine::CVector2 point = m_game.GetView().GetWorkspace().ToScreen(m_locations.at(position).GetPosition());
    return {Engine::RoundToInt(point.x), Engine::RoundToInt(point.y)};
}

void CChapterMap::Reset()
{
    m_leaving = false;
    m_closed = false;
    m_autoPickDone = false;
    m_hovered = kNone;
    m_scenePlayer->RemoveOnceScenes();
    for (CChapterMapLocation& location : m_locations)
        location.Reset();
}

void CChapterMap::Open()
{
    StartFade(0, 1);
    m_currentPosition = m_game.GetLocations().GetLocationIndex(m_game.GetCurrentLocation()) - 1;
}

void CChapterMap::StartFade(float from, float to)
{
    m_fade = MakeTween(&m_game.GetClock().GetInterfaceTimeline(), from, to, 0, GetFadeTime(), 1, 1);
}

float CChapterMap::GetFadeTime() const
{
    return IsHurried() ? kHurriedFadeTime : m_game.GetSettings().GetFloat("map_fade_time");
}

void CChapterMap::Update(bool ignoreCursor, Engine::CPoint cursor, double time, double step)
{
    m_clock->Update(time, step);
    if (!std::exchange(m_mainSceneStarted, true))
        m_scenePlayer->PlaySceneByName(*m_place, "main", m_clock->GetCurrentTime(), {.mode = SceneMode::Ambient});
    for (CChapterMapLocation& location : m_locations)
    {
        if (const std::optional<int> revealed = location.UpdateReveal())
            PlayNewLocation(0, *revealed);
    }
    if (UpdateFade())
        return;

    UpdateLocations(ignoreCursor ? Engine::CPoint() : cursor, step);
    if (m_hovered != kNone)
        m_game.GetStepState().cursorKind = CursorKind::Link;

    if (IsHurried() && !m_autoPickDone && !m_locations.empty())
    {
        m_hovered = m_lastPicked = PickNextLocation();
        m_autoPickDone = true;
        OnClick();
    }
}

bool CChapterMap::UpdateFade()
{
    if (!m_fade || !m_fade->IsFinished())
        return m_fade || m_leaving;

    m_fade = nullptr;
    if (m_leaving)
    {
        m_closed = true;
        m_game.GetLogicTasks().ReleaseWaitingConnections(LogicWait::MapClosed);
    }
    else
    {
        m_game.GetIdleHints().StopMapHint();
    }
    return m_leaving;
}

void CChapterMap::UpdateLocations(Engine::CPoint cursor, double step)
{
    const Engine::CSettings& tuning = m_game.GetSettings();
    const float fadeTime = tuning.GetFloat("map_location_fade_time");
    // Only the fade shows on this map; the other two belong to its tuning all the same.
    static_cast<void>(tuning.GetFloat("map_location_highlight_fade_time"));
    static_cast<void>(tuning.GetFloat("map_location_click_fade_time"));
    const float change = fadeTime > 0 ? static_cast<float>(step / fadeTime) : 1.0f;
    const Tutorial* tutorial = m_game.GetTutorial();

    m_hovered = kNone;
    for (int position = 0; position < std::ssize(m_locations); ++position)
    {
        CChapterMapLocation& location = m_locations[position];
        if (tutorial && tutorial->GetMapLocationToClick() == position)
        {
            m_game.GetStepState().tutorialTarget = GetLocationScreenPoint(position);
            m_game.GetStepState().tutorialBelow.reset();
            m_game.GetStepState().tutorialAim.reset();
        }

        const bool underCursor = location.Contains(cursor.ToVector2()) || PointInRect(location.label, cursor);
        const bool hovered = location.enabled && underCursor && (!tutorial || tutorial->IsMapLocationAllowed(position));
        if (hovered)
            m_hovered = position;
        if (location.UpdateHighlight(hovered, change))
            m_game.PlayGameSound("location_target");
        if (location.complete)
            location.completionTime =
                std::min(location.completionTime + static_cast<float>(step), kLongestCompletionTime);
    }
}

bool CChapterMap::IsHurried() const
{
    // The debug fast mode picks the next place itself; automatic play has no other way across the map.
    return m_game.IsFastMode() || m_game.IsFullAuto();
}

int CChapterMap::PickNextLocation() const
{
    const int count = static_cast<int>(m_locations.size());
    int start = m_lastPicked == kNone ? m_currentPosition : m_lastPicked;
    if (start < 0 || start >= count)
        start = 0;
    for (int distance = 1; distance < count; ++distance)
    {
        if (m_locations[(start + distance) % count].enabled)
            return (start + distance) % count;
    }
    return start;
}

void CChapterMap::UpdateScenes(double step)
{
    m_scenePlayer->Update(nullptr, m_game.GetApplication().IsLastStep(), m_clock->GetElapsed(), step);
}

void CChapterMap::OnClick()
{
    if (m_leaving || m_hovered == kNone)
        return;
    m_game.PlayGameSound("location_push");
    m_leaving = true;
    m_chosen = m_hovered;
    StartFade(1, 0);
    if (Tutorial* tutorial = m_game.GetTutorial())
        tutorial->OnMapLocationClicked(m_hovered);
}

const CChapterMapLocation* CChapterMap::TakeChosenLocation()
{
    const int chosen = std::exchange(m_chosen, kNone);
    return chosen == kNone ? nullptr : &m_locations[chosen];
}

void CChapterMap::PlayNewLocation(double delay, int locationIndex)
{
    m_game.PlayGameSound("new_location");
    const Engine::CString scene = Engine::FormatString("location%i", locationIndex);
    if (Place::FindScene(m_place->GetScene(), scene))
        m_scenePlayer->PlaySceneByName(*m_place, scene, m_clock->GetCurrentTime() + delay);
}

void CChapterMap::Serialize(Engine::CArchive& archive)
{
    for (CChapterMapLocation& location : m_locations)
    {
        archive.Serialize(location.complete);
        if (archive.IsReading() && location.complete)
            location.completionTime = 1;
    }
}
