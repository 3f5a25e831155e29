#pragma once

#include "engine/core/referenced.h"
#include "engine/core/string.h"

#include <optional>
#include <vector>

class CPlaceFile;
class PlaceResourceHolder;
struct SceneIntervalRecord;

enum class SceneMode
{
    /// A location's own motion: never ends, and is neither counted nor stopped.
    Ambient = 0,
    Once = 1,
    /// Ends only by a fade-out or by removal.
    Endless = 2,
};

struct SceneOptions
{
    SceneMode mode = SceneMode::Once;
    bool forward = true;
    /// See `CScenePlayer::IsAnyScenePlaying`.
    bool counted = true;
    /// Input waits for the scene.
    bool blocking = false;
    /// Seconds over which the weight rises at the start and, for a scene played once, falls before the end.
    float fadeTime = 0;
    /// Plays this stretch only, whatever duration or limit is given. Read during the call.
    const SceneIntervalRecord* interval = nullptr;
    /// For `PlaySceneByName`: the most seconds to play.
    std::optional<float> timeLimit{};
};

/// The place files that an update has posed, each once.
using PlaceList = std::vector<Engine::CWeakPointer<CPlaceFile>>;

/// A sub-scene of a place file running on the game clock. It runs on when the file is gone, posing nothing.
class CPlayingScene final : public Engine::CReferenced
{
public:
    CPlayingScene(int32_t id, CPlaceFile& place, std::string_view name, const SceneOptions& options, double startTime,
                  double duration);

    /// Poses the place, once the start time has come, and adds it to the list. True when the scene has ended.
    bool Update(PlaceList& places, double time, double step);
    /// Shows the state at the end and stops the scene's emitters.
    void Finish();
    void FadeOut(float seconds);
    /// The opacity that the fades give the scene.
    float GetWeight() const;

    int32_t GetID() const { return m_id; }
    const Engine::CString& GetName() const { return m_name; }
    /// Null when the file is gone.
    CPlaceFile* GetPlace() const { return m_place.Get(); }
    SceneMode GetMode() const { return m_mode; }
    double GetStartTime() const { return m_startTime; }
    double GetDuration() const { return m_duration; }
    bool IsCounted() const { return m_counted; }
    bool IsBlocking() const { return m_blocking; }
    bool IsFinished() const { return m_finished; }

private:
    double ToSceneTime(double elapsed) const { return m_offset + (m_forward ? elapsed : m_duration - elapsed); }

    int32_t m_id;
    Engine::CString m_name;
    Engine::CWeakPointer<CPlaceFile> m_place;
    SceneMode m_mode;
    bool m_forward;
    bool m_counted;
    bool m_blocking;
    float m_fadeTime;
    double m_startTime;
    double m_duration;
    double m_offset = 0;

    double m_currentTime = 0;
    bool m_finished = false;
    bool m_fadingOut = false;
    float m_fadeOutTotal = 0;
    float m_fadeOutRemaining = 0;
};

/// Plays named sub-scenes of loaded place files and tells whether the game has to wait for one. Names match exactly.
class CScenePlayer final : public Engine::CReferenced
{
public:
    static constexpr int32_t kNoScene = -1;

    /// The holder is kept only during an update.
    explicit CScenePlayer(PlaceResourceHolder* owner);

    /// Both pose the first frame, return the scene's id, and throw Engine::CException when there is no such scene.
    int32_t PlayScene(CPlaceFile& place, std::string_view name, double startTime, double duration,
                      const SceneOptions& options = {});
    /// For as long as the sub-scene lasts.
    int32_t PlaySceneByName(CPlaceFile& place, std::string_view name, double startTime,
                            const SceneOptions& options = {});

    /// Advances the scenes and removes the finished ones. Without a list it also updates the sprites, the meshes and,
    /// if asked, the emitters of the posed places; with one, that is left to the caller.
    void Update(PlaceList* places, bool updateParticles, double time, double step);

    bool IsScenePlaying(std::string_view name) const;
    bool IsBlockingScenePlaying() const;
    /// Ambient scenes never count.
    bool IsAnyScenePlaying(bool onlyCounted) const;
    /// What the last `PlaySceneByName` returned, until an update removes any scene.
    int32_t GetLastSceneID() const { return m_lastSceneID; }
    /// In the order of their starts.
    const std::vector<Engine::CRefPointer<CPlayingScene>>& GetScenes() const { return m_scenes; }
    CPlaceFile* GetScenePlace(size_t index) const { return m_scenes.at(index)->GetPlace(); }

    /// These two act on the first such scene that is not ambient.
    void StopScene(std::string_view name, const CPlaceFile& place);
    void FadeOutScene(std::string_view name, const CPlaceFile& place, float seconds);
    /// Shows the ends of the scenes that play once; the next update removes them.
    void FinishOnceScenes();
    void RemoveOnceScenes();

    /// Shows the state that playing a scene, or its named interval, would leave. Throws when either is missing.
    static void ApplySceneEnd(std::string_view name, CPlaceFile& place, std::string_view interval = {},
                              bool forward = true);

private:
    CPlayingScene* FindStoppable(std::string_view name, const CPlaceFile& place) const;

    std::vector<Engine::CRefPointer<CPlayingScene>> m_scenes;
    Engine::CWeakPointer<PlaceResourceHolder> m_owner;
    int32_t m_lastSceneID = kNoScene;
};
