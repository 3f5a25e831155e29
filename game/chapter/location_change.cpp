#include "game/chapter/location_change.h"

#include "engine/graphics/spr_file_manager.h"
#include "engine/reflection/settings.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_hints.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location.h"
#include "game/chapter/location_list.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pending_flights.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/way_back.h"
#include "game/common/game_services.h"
#include "game/common/item_groups.h"
#include "game/common/timeline.h"
#include "game/objects/quest_logic_object.h"
#include "sdk/logic/logic_block.h"

using Engine::Sound::kAmbientChannel;

namespace
{

constexpr float kFullAutoZoomSeconds = 0.1f;

TweenRef Ease(CTimeNode& parent, float from, float to, double start, double seconds)
{
    return MakeTween(&parent, from, to, start, seconds, 1.0, 1.0);
}

/// Null when the location has no lock or it is solved.
CQuestLogicObject* UnsolvedLock(const CLocation* location)
{
    CQuestLogicObject* lock = location ? location->GetLogicObject() : nullptr;
    return lock && !lock->IsSolved() ? lock : nullptr;
}

} // namespace

CLocationChange::CLocationChange(CPartGame& game) : CChapterComponent(game) {}

CLocationChange::~CLocationChange() = default;

void CLocationChange::ChangeLocation(CLocation& location, const LocationChangeOptions& options, double time,
                                     double step)
{
    m_game.GetIdleHints().RequestRecheck();
    if (IsLocationTransitionRunning() || &location == m_current)
        return;
    m_game.GetHints().ResetAutomaticHints();

    CLocation* const left = m_current;
    const bool animated = left && !options.instant;
    const bool swapsSprites = m_game.GetApplication().IsLowMemory() && !(left && left->IsLinkedWith(location));
    const float fadeTime = GetFadeTime(location);
    if (animated)
        StartTransition(fadeTime, options.zoomPoint);
    if (left && swapsSprites)
        ReleaseSpritesUnusedBy(location, animated && fadeTime != 0);
    if (!left && location.GetParent())
        location.GetParent()->UpdateScenes(nullptr, time, step);

    m_current = &location;
    if (CQuestLogicObject* lock = UnsolvedLock(left))
        lock->OnLocationChanged();
    Show(location);

    FireEntryConnections(location, options.fromMap, time, step);
    if (m_game.GetClock().HasStarted())
        FinishPendingFlights(m_game, m_game.GetClock().GetLogicTime(), 0);
    // An animated change tells both locks once its transition is over.
    if (!animated)
        TellLocks(left, location);

    // What the location's block set off may have led somewhere else already.
    if (m_current == &location)
        Settle(location, swapsSprites, animated);
}

void CLocationChange::TellLocks(CLocation* left, const CLocation& entered) const
{
    if (CQuestLogicObject* lock = UnsolvedLock(left))
    {
        lock->OnLeaveLocation();
        // A lock that was won as the player left is finished on leaving, and the story goes on from it at once.
        left->FinishSolvedLogicObject(m_game.GetClock().GetLogicTime());
    }
    // A change that the entry's logic made at once has told its own locks already.
    if (CQuestLogicObject* lock = UnsolvedLock(m_current); lock && m_current == &entered)
        lock->OnEnterLocation();
}

void CLocationChange::ChangeLocationByIndex(int index, bool fromMap, double time, double step)
{
    if (CLocation* location = m_game.GetLocations().GetAt(index))
        ChangeLocation(*location, {.instant = true, .fromMap = fromMap}, time, step);
}

float CLocationChange::GetFadeTime(const CLocation& target) const
{
    const Engine::CSettings& settings = m_game.GetSettings();
    if (m_current && m_current->IsHiddenObjectScene() && m_current->HasHiddenObjects())
        return settings.GetFloat("classic_ho_inventory_fade_time");
    const float forced = target.settings.forcedCrossFadeTime;
    return forced > 0 ? forced : settings.GetFloat("location_change_time");
}

void CLocationChange::StartTransition(float fadeTime, const std::optional<Engine::CVector2>& zoomPoint)
{
    float zoomTime = fadeTime;
    if (zoomPoint)
        zoomTime =
            m_game.IsFullAuto() ? kFullAutoZoomSeconds : m_game.GetSettings().GetFloat("location_change_zoom_time");

    m_previous = m_current;
    m_previousView = m_game.GetView().GetLocationView();
    m_zoomPoint = zoomPoint;
    m_transition = Engine::MakeRef<CTimeGroup>(&m_game.GetClock().GetInterfaceTimeline(), 0.0);
    m_zoom = Ease(*m_transition, 0, 1, 0, zoomTime);
    m_fade = Ease(*m_transition, 1, 0, zoomTime - fadeTime, fadeTime);
}

void CLocationChange::ReleaseSpritesUnusedBy(const CLocation& target, bool afterTransition)
{
    const auto& wanted = target.GetSpriteHolder().GetFiles();
    for (const auto& file : m_current->GetSpriteHolder().GetFiles())
    {
        if (std::ranges::find(wanted, file) != wanted.end())
            continue;
        if (afterTransition)
            m_spritesToRelease.emplace_back(file);
        else
            ItemGroups::DisableUnlessNamed(*file, m_game.GetResources().itemSprites);
    }
}

void CLocationChange::Show(CLocation& location)
{
    location.GetHintIndicators().ClearHintIndicators();
    m_game.GetView().ComputeLocationView(location, location.settings.zoomInOnCrossFade, {.overshoot = true});
    SetAmbientSound(location);
}

void CLocationChange::FireEntryConnections(const CLocation& location, bool fromMap, double time, double step) const
{
    if (!location.GetLocationBlock())
        return;
    const FireOptions options{.wait = fromMap ? LogicWait::MapClosed : LogicWait::Nothing};
    for (LogicSDK::CLogicConnector* connection : location.GetLocationBlock()->GetAllOutgoing())
        m_game.GetLogicRunner().FireConnection(*connection, options, time, step);
}

void CLocationChange::Settle(CLocation& location, bool swapsSprites, bool animated)
{
    m_loadingDeferred = swapsSprites && animated;
    if (swapsSprites)
    {
        for (const auto& file : location.GetSpriteHolder().GetFiles())
            file->SetImagesUsed(true);
        if (!animated)
            m_game.GetApplication().LoadWithProgress(false, false, 0);
    }
    if (!m_loadingDeferred)
        m_game.GetQuestObjects().EnterLocationObjects(location);

    m_game.GetWayBack().ResolveBackObject(location);
    location.GetHiddenObjectList().ResetStrokes();
}

void CLocationChange::FinishLocationTransition()
{
    if (m_transition && m_transition->IsFinished())
        EndTransition();
    if (m_fadeFromBlack && m_fadeFromBlack->IsFinished())
        m_fadeFromBlack.Reset();
}

void CLocationChange::EndTransition()
{
    m_game.GetIdleHints().RequestRecheck();
    m_game.GetWayBack().SettleBackButton();
    TellLocks(m_previous, *m_current);

    m_previous = nullptr;
    m_transition.Reset();
    m_zoom.Reset();
    m_fade.Reset();

    if (m_current->settings.zoomInOnCrossFade)
        m_game.GetView().ComputeLocationView(*m_current, true, {.overshoot = true});
    if (m_loadingDeferred || !m_spritesToRelease.empty())
        SwapSprites();
}

void CLocationChange::SwapSprites()
{
    const bool wasDeferred = std::exchange(m_loadingDeferred, false);
    for (const auto& weak : std::exchange(m_spritesToRelease, {}))
    {
        if (Engine::Graphics::CSprFile* file = weak.Get())
            ItemGroups::DisableUnlessNamed(*file, m_game.GetResources().itemSprites);
    }
    m_game.GetApplication().LoadWithProgress(false, false, 0);
    if (wasDeferred)
        m_game.GetQuestObjects().EnterLocationObjects(*m_current);

    const float seconds = m_game.GetSettings().GetFloat("map_fade_time");
    m_fadeFromBlack = Ease(m_game.GetClock().GetInterfaceTimeline(), 1, 0, 0, seconds);
}

void CLocationChange::ApplyTransitionViewTransform() const
{
    if (IsLocationTransitionRunning() && m_current->settings.zoomInOnCrossFade)
        m_game.GetView().ComputeLocationView(*m_current, true, {.progress = 1 - GetFade(), .overshoot = true});
}

float CLocationChange::GetFade() const
{
    return m_fade->GetValue();
}

bool CLocationChange::IsFading() const
{
    return m_fade->IsRunning();
}

LocationView CLocationChange::GetPreviousView() const
{
    if (m_previous->settings.zoomInOnCrossFade)
        return m_game.GetView().PlaceLocation(*m_previous, true, {.progress = GetFade()});

    LocationView view = m_previousView;
    if (m_zoomPoint)
    {
        const float scale = 1 + m_zoom->GetValue() * m_game.GetSettings().GetFloat("location_zoom_multiply");
        const Engine::CVector2 shift = *m_zoomPoint - *m_zoomPoint * scale;
        view.transform.Set(view.transform.toScreen * Engine::CMatrix23(scale, 0, shift.x, 0, scale, shift.y));
    }
    return view;
}

float CLocationChange::GetFadeFromBlack() const
{
    return m_fadeFromBlack ? m_fadeFromBlack->GetValue() : 0.0f;
}

void CLocationChange::SetAmbientSound(const CLocation& location) const
{
    const LogicSDK::CLogicBlock* block = location.GetLocationBlock();
    const Engine::CString track = block ? block->GetProperties().GetOr<Engine::CString>("AmbientSound", {}) : "";
    m_game.GetResources().chapterSounds->PlayMusic(track, kAmbientChannel);
}

void CLocationChange::SetMapAmbientSound() const
{
    m_game.GetResources().chapterSounds->PlayMusic("ambient_map", kAmbientChannel);
}
