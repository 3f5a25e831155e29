#pragma once

#include "game/chapter/fwd.h"
#include "game/interface/chapter_map_location.h"

#include <vector>

/// The full-screen map of a chapter's locations. It fades in over the location, follows the cursor, and fades out on a
/// click. Its coordinates are the workspace's, its fades run on the chapter's interface timeline.
class CChapterMap
{
public:
    /// Throws Engine::CException when the file's layers are missing or do not match.
    CChapterMap(Engine::CRefPointer<CPlaceFile> place, CPartGame& game);
    ~CChapterMap();

    CPlaceFile& GetPlace() const { return *m_place; }
    /// In the order of the layer "locations".
    const std::vector<CChapterMapLocation>& GetLocations() const { return m_locations; }
    /// By its object of that layer; null when there is none.
    CChapterMapLocation* FindLocation(const CPlaceObjectNode* object);
    Engine::CPoint GetLocationScreenPoint(int position) const;

    /// Disables all locations and removes the scenes that revealed them.
    void Reset();
    /// Starts the fade-in.
    void Open();
    float GetFadeTime() const;

    void Update(bool ignoreCursor, Engine::CPoint cursor, double time, double step);
    /// Once a frame: the scenes, sprites and particles of the place file.
    void UpdateScenes(double step);
    void OnClick();
    void Draw();

    bool IsFading() const { return static_cast<bool>(m_fade); }
    /// 1 when there is no fade.
    float GetFade() const { return m_fade ? m_fade->GetValue() : 1.0f; }
    /// From a click on a location until the next reset...
    bool IsLeaving() const { return m_leaving; }
    /// ...and from the end of the fade-out.
    bool IsClosed() const { return m_closed; }
    /// The location that was clicked, once; else null.
    const CChapterMapLocation* TakeChosenLocation();

    void PlayNewLocation(double delay, int locationIndex);
    /// Which locations are complete.
    void Serialize(Engine::CArchive& archive);

private:
    static constexpr int kNone = -1;

    void BuildLocations();
    void StartFade(float from, float to);
    /// True while the map takes no input.
    bool UpdateFade();
    void UpdateLocations(Engine::CPoint cursor, double step);
    /// Fades quickly and clicks a place itself.
    bool IsHurried() const;
    int PickNextLocation() const;

    Engine::CRefPointer<CPlaceFile> m_place;
    CPartGame& m_game;
    Engine::CRefPointer<CScenePlayer> m_scenePlayer;
    Engine::CRefPointer<CTimeline> m_clock;
    std::vector<CChapterMapLocation> m_locations;
    TweenRef m_fade;
    int m_currentPosition = 0;
    int m_lastPicked = kNone;
    int m_hovered = kNone;
    int m_chosen = kNone;
    bool m_mainSceneStarted = false;
    bool m_leaving = false;
    bool m_closed = false;
    bool m_autoPickDone = false;
};
