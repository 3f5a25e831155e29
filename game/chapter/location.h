#pragma once

#include "engine/core/string.h"
#include "engine/geometry/matrix.h"
#include "engine/geometry/rect.h"
#include "game/chapter/chapter_effects.h"
#include "game/chapter/logic_block_handler.h"
#include "game/common/scene_player.h"

#include <memory>
#include <optional>
#include <vector>

class CHiddenObjectList;
class CHintIndicators;
struct StepState;

/// What a location block says of its location.
struct LocationSettings
{
    /// Its symbol on the chapter map, or null.
    CPlaceObjectNode* mapEntry = nullptr;
    /// Drawn under a close-up.
    Engine::CRefPointer<CPlaceFile> backgroundPlace;
    /// Counts when above 0.
    float forcedCrossFadeTime = -1.0f;
    bool simpleCrossFade = false;
    bool exitOnEmptyClick = false;
    bool zoomInOnCrossFade = false;
    Engine::CVector2 zoomPoint;
};

/// One painted location, close-up or hidden-object scene, and the handler of its location block.
class CLocation final : public CLogicBlockHandler
{
public:
    CLocation(CPartGame& game, Engine::CRefPointer<CPlaceFile> place, bool hiddenObjectScene);
    ~CLocation() override;

    void OnEvent(const LogicEvent& event) override { Activate(event); }
    void Serialize(Engine::CArchive& archive) override;

    LocationSettings settings;
    /// Open to the player.
    bool active = true;
    /// Opened since the map last showed it.
    bool activated = false;
    bool complete = false;

    /// A second block replaces the first, with a line in the log.
    void SetLocationBlock(LogicSDK::CLogicBlock& block);
    /// Null for a location that no block names.
    LogicSDK::CLogicBlock* GetLocationBlock() const { return m_block; }
    /// The block's; empty without one.
    std::string_view GetName() const;

    CPlaceFile& GetPlace() const { return *m_place; }
    CPlaceFile* GetBackgroundPlace() const { return settings.backgroundPlace.Get(); }
    /// Where a close-up's frame lies in its place: the object "rect" of the layer "bg". None without one.
    std::optional<Engine::CRectF> FindFrame() const;
    /// What shows through the frame, inside its moulding: the object "window" of the layer "bg", or else the frame.
    std::optional<Engine::CRectF> FindWindow() const;
    bool IsHiddenObjectScene() const { return m_hiddenObjectScene; }

    /// The location under a close-up, or null.
    CLocation* GetParent() const { return m_parent; }
    void AddCloseUp(CLocation& closeUp);
    /// One is a close-up of the other.
    bool IsLinkedWith(const CLocation& other) const;

    /// A close-up's libraries are held by the location under it.
    void PreloadSprites();
    Engine::Graphics::SprResourceHolder& GetSpriteHolder() const;
    /// Asks for the pictures of this place, the one under it and its close-ups.
    void EnableAllItemGroups() const;

    /// Once a frame while on screen. The touched places go into the list; without one they are refreshed here.
    void UpdateScenes(PlaceList* places, double time, double step);
    /// Once a step while current. A lock that uses the click clears it.
    void Update(StepState& state);

    /// The time of the location's own clock, which runs only while it is on screen.
    double GetTime() const;
    CScenePlayer& GetScenePlayer() const { return *m_scenePlayer; }
    /// Plays a scene of the own place from now on, and has the chapter remember it.
    void PlayScene(std::string_view scene, const SceneOptions& options);
    void ApplySceneEnd(std::string_view scene, std::string_view interval, bool forward);
    void FinishScenes();
    void RemoveScenes();
    bool IsAnySceneRunning(bool onlyCounted) const;
    bool IsBlockingSceneRunning() const;

    CHiddenObjectList& GetHiddenObjectList() const { return *m_hiddenObjects; }
    bool HasHiddenObjects() const;
    void SnapshotVisibility();
    void RestoreVisibility(bool resetScene);

    CHintIndicators& GetHintIndicators() const { return *m_hintIndicators; }
    /// A sparkle on an object; items to take have their own.
    void ShowPlaceEffect(bool isItem, const CQuestObject& target);
    void ClearPlaceEffects();
    const std::vector<EffectRef>& GetPlaceEffects() const { return m_placeEffects; }

    /// The lock that is open here, or null.
    CQuestLogicObject* GetLogicObject() const { return m_lock.Get(); }
    void SetLogicObject(Engine::CRefPointer<CQuestLogicObject> lock);
    /// A solved lock that stays in view until the player leaves, or null.
    CQuestLogicObject* GetKeptLogicObject() const { return m_keptLock.Get(); }
    /// Winds a solved lock up and steps an open one. True when that used the click.
    bool UpdateLogicObject(bool inputInjected, bool click, const Engine::CVector2& cursor, double time, double step);
    /// Winds up a lock that has been solved here, though the location is not the current one: the story hears of it
    /// at once, without waiting for the player to come back.
    void FinishSolvedLogicObject(double time);
    void ReleaseKeptLogicObject();

    /// A coin has set off for the counter above the list to find, which shows until it arrives.
    void AddPendingCoin() { ++m_pendingCoins; }
    void PlayCoinPut();
    float GetCoinDisplay() const { return m_coinDisplay; }

    /// The camera that takes over while the scene of its name plays, or null.
    CPlaceObjectNode* GetCamera() const { return m_camera; }
    /// Zooms the location out of its zoom point as `progress` goes from 0 to 1.
    Engine::CMatrix23 GetFadeTransform(float progress, bool overshoot) const;

private:
    struct Visibility
    {
        CPlaceObjectNode* node;
        bool visible;
    };

    void Activate(const LogicEvent& event);
    void MoveHere(const LogicEvent& event);
    void StartAmbientScene();
    void FinishLogicObject();

    Engine::CRefPointer<CPlaceFile> m_place;
    Engine::CRefPointer<Engine::Graphics::SprResourceHolder> m_sprites;
    Engine::CRefPointer<CTimeline> m_timeline;
    Engine::CRefPointer<CScenePlayer> m_scenePlayer;
    LogicSDK::CLogicBlock* m_block = nullptr;
    CPlaceObjectNode* m_camera = nullptr;
    CLocation* m_parent = nullptr;
    std::vector<CLocation*> m_closeUps;
    bool m_hiddenObjectScene;
    bool m_ambientStarted = false;

    std::unique_ptr<CHiddenObjectList> m_hiddenObjects;
    std::vector<Visibility> m_visibility;
    int m_pendingCoins = 0;
    float m_coinDisplay = 0;

    std::unique_ptr<CHintIndicators> m_hintIndicators;
    std::vector<EffectRef> m_placeEffects;

    Engine::CRefPointer<CQuestLogicObject> m_lock;
    Engine::CRefPointer<CQuestLogicObject> m_keptLock;
};
