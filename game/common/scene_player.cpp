#include "game/common/scene_player.h"

#include "engine/core/exception.h"
#include "sdk/place/place_glim_node.h"
#include "sdk/place/setting_references.h"

using namespace Engine;

namespace
{

using SceneRef = CRefPointer<CPlayingScene>;

bool IsAnimatedBy(const PlaceSDK::CPlaceObject& object, const Scene::CSubScene& subScene)
{
    for (int index = 0; index < subScene.GetSubAnimCount(); ++index)
    {
        if (subScene.GetObject(index) == object.GetAnimObject())
            return true;
    }
    return false;
}

void StopEmitters(CPlaceFile& place, const Scene::CSubScene& subScene)
{
    for (PlaceSDK::CPlaceObjectIterator objects(place.GetDocument()); objects.Next();)
    {
        CPlaceObjectNode& node = *objects.GetCurrent().GetNode();
        if (node.IsEmitter() && IsAnimatedBy(node.GetObject(), subScene))
            node.AsGlimObject().ResetEmissions();
    }
}

double GetDuration(const CPlaceFile& place, std::string_view name)
{
    const Scene::CSubScene* subScene = Place::FindScene(place.GetScene(), name);
    if (!subScene)
        throw CException("Cant find scene '%s' in '%s'", name, place.GetName());
    return Place::GetSceneDuration(place.GetScene(), *subScene);
}

void Refresh(CPlaceFile& place, bool updateParticles, double time, double step)
{
    place.UpdateSpriteAnimations(time);
    place.UpdateMeshObjects(false, 0, 0, true, time, step);
    if (updateParticles)
        place.UpdateObjects(false, 0, 0, true, time, step);
}

bool PlaysOnce(const SceneRef& scene)
{
    return scene->GetMode() == SceneMode::Once;
}

} // namespace

CPlayingScene::CPlayingScene(int32_t id, CPlaceFile& place, std::string_view name, const SceneOptions& options,
                             double startTime, double duration)
    : m_id(id), m_name(name), m_place(&place), m_mode(options.mode), m_forward(options.forward),
      m_counted(options.counted), m_blocking(options.blocking), m_fadeTime(options.fadeTime), m_startTime(startTime),
      m_duration(duration)
{
    if (options.interval)
    {
        m_offset = options.interval->start;
        m_duration = options.interval->GetLength();
    }
}

bool CPlayingScene::Update(PlaceList& places, double time, double step)
{
    // `Finish` has shown the end, which must not be posed over.
    if (m_finished)
        return true;

    m_currentTime = time;
    if (CPlaceFile* place = GetPlace(); place && time >= m_startTime)
    {
        place->AnimateSubScene(m_name, ToSceneTime(time - m_startTime));
        if (std::find(places.begin(), places.end(), m_place) == places.end())
            places.push_back(m_place);
    }

    if (m_mode == SceneMode::Once && time > m_startTime + m_duration)
    {
        m_finished = true;
    }
    else if (m_fadingOut)
    {
        m_fadeOutRemaining -= static_cast<float>(step);
        m_finished = m_fadeOutRemaining < 0;
    }
    return m_finished;
}

void CPlayingScene::Finish()
{
    m_finished = true;
    CPlaceFile* place = GetPlace();
    if (!place)
        return;

    const double endTime = ToSceneTime(m_duration);
    place->AnimateSubScene(m_name, endTime);
    place->UpdateSpriteAnimations(endTime);
    if (const Scene::CSubScene* subScene = Place::FindScene(place->GetScene(), m_name))
        StopEmitters(*place, *subScene);
}

void CPlayingScene::FadeOut(float seconds)
{
    m_fadingOut = true;
    m_fadeOutTotal = seconds;
    m_fadeOutRemaining = seconds;
    m_finished = m_finished || seconds <= 0;
}

float CPlayingScene::GetWeight() const
{
    if (m_mode == SceneMode::Ambient || m_fadeTime <= 0)
        return 1;
    if (m_fadingOut)
        return m_fadeOutTotal > 0 ? ClampUnit(m_fadeOutRemaining / m_fadeOutTotal) : 0;

    const double elapsed = m_currentTime - m_startTime;
    const double fadeOutStart = m_duration - m_fadeTime;
    if (elapsed < m_fadeTime)
        return ClampUnit(static_cast<float>(elapsed / m_fadeTime));
    if (m_mode == SceneMode::Once && elapsed > fadeOutStart)
        return ClampUnit(static_cast<float>(1 - (elapsed - fadeOutStart) / m_fadeTime));
    return 1;
}

CScenePlayer::CScenePlayer(PlaceResourceHolder* owner) : m_owner(owner) {}

int32_t CScenePlayer::PlayScene(CPlaceFile& place, std::string_view name, double startTime, double duration,
                                const SceneOptions& options)
{
    if (!Place::FindScene(place.GetScene(), name))
        throw CException("Scene '%s' not found in Place file '%s'", name, place.GetName());

    // Ids rise along the list, so the last is the largest.
    const int32_t id = m_scenes.empty() ? 1 : m_scenes.back()->GetID() + 1;
    const SceneRef scene = MakeRef<CPlayingScene>(id, place, name, options, startTime, duration);
    PlaceList unused;
    scene->Update(unused, startTime, 0);
    m_scenes.push_back(scene);
    return id;
}

int32_t CScenePlayer::PlaySceneByName(CPlaceFile& place, std::string_view name, double startTime,
                                      const SceneOptions& options)
{
    double duration = GetDuration(place, name);
    if (options.timeLimit)
        duration = std::min<double>(duration, *options.timeLimit);
    m_lastSceneID = PlayScene(place, name, startTime, duration, options);
    return m_lastSceneID;
}

void CScenePlayer::Update(PlaceList* places, bool updateParticles, double time, double step)
{
    const CRefPointer<PlaceResourceHolder> held = m_owner.Lock();
    PlaceList ownPlaces;
    for (const SceneRef& scene : m_scenes)
        scene->Update(places ? *places : ownPlaces, time, step);
    for (const CWeakPointer<CPlaceFile>& place : ownPlaces)
        Refresh(*place.Get(), updateParticles, time, step);

    if (std::erase_if(m_scenes, [](const SceneRef& scene) { return scene->IsFinished(); }) != 0)
        m_lastSceneID = kNoScene;
}

bool CScenePlayer::IsScenePlaying(std::string_view name) const
{
    return std::ranges::any_of(m_scenes, [&](const SceneRef& scene) { return scene->GetName() == name; });
}

bool CScenePlayer::IsBlockingScenePlaying() const
{
    return std::ranges::any_of(m_scenes, [](const SceneRef& scene) { return PlaysOnce(scene) && scene->IsBlocking(); });
}

bool CScenePlayer::IsAnyScenePlaying(bool onlyCounted) const
{
    return std::ranges::any_of(m_scenes, [&](const SceneRef& scene) {
        return scene->GetMode() != SceneMode::Ambient && (!onlyCounted || scene->IsCounted());
    });
}

CPlayingScene* CScenePlayer::FindStoppable(std::string_view name, const CPlaceFile& place) const
{
    const auto found = std::ranges::find_if(m_scenes, [&](const SceneRef& scene) {
        return scene->GetMode() != SceneMode::Ambient && scene->GetName() == name && scene->GetPlace() == &place;
    });
    return found == m_scenes.end() ? nullptr : found->Get();
}

void CScenePlayer::StopScene(std::string_view name, const CPlaceFile& place)
{
    if (const SceneRef scene = FindStoppable(name, place))
    {
        scene->Finish();
        std::erase(m_scenes, scene);
    }
}

void CScenePlayer::FadeOutScene(std::string_view name, const CPlaceFile& place, float seconds)
{
    if (CPlayingScene* scene = FindStoppable(name, place))
        scene->FadeOut(seconds);
}

void CScenePlayer::FinishOnceScenes()
{
    for (const SceneRef& scene : m_scenes)
    {
        if (PlaysOnce(scene))
            scene->Finish();
    }
}

void CScenePlayer::RemoveOnceScenes()
{
    std::erase_if(m_scenes, PlaysOnce);
}

void CScenePlayer::ApplySceneEnd(std::string_view name, CPlaceFile& place, std::string_view interval, bool forward)
{
    const SceneIntervalRecord stretch = CreateSceneInterval(place, name, interval);
    CPlayingScene(kNoScene, place, name, {.forward = forward, .interval = &stretch}, 0, 0).Finish();
}
