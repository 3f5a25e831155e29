#pragma once

#include "engine/core/referenced.h"
#include "game/chapter/chapter_view.h"

#include <optional>
#include <vector>

struct LocationChangeOptions
{
    bool instant = false;
    /// What the location's block sets off waits until the map has closed.
    bool fromMap = false;
    /// The point of the old location to zoom in on.
    std::optional<Engine::CVector2> zoomPoint{};
};

/// Which location the player is in, and the passage from one to the next.
class CLocationChange : public CChapterComponent
{
public:
    explicit CLocationChange(CPartGame& game);
    ~CLocationChange();

    /// Null only while the chapter loads.
    CLocation* GetCurrent() const { return m_current; }
    /// The one that fades out; null while no change runs.
    CLocation* GetPrevious() const { return m_previous; }

    /// Refused while another change runs.
    void ChangeLocation(CLocation& location, const LocationChangeOptions& options, double time, double step);
    /// Instant.
    void ChangeLocationByIndex(int index, bool fromMap, double time, double step);
    /// Once a step: ends a change whose time is up.
    void FinishLocationTransition();
    void ApplyTransitionViewTransform() const;

    bool IsLocationTransitionRunning() const { return m_previous != nullptr; }
    /// While a change runs: the opacity of the old location, and whether it is falling yet.
    float GetFade() const;
    bool IsFading() const;
    /// While a change runs: how the old location lies on the screen.
    LocationView GetPreviousView() const;

    /// Low-memory mode: the new location's pictures are loaded only once the screen is black...
    bool IsLoadingDeferred() const { return m_loadingDeferred; }
    /// ...and then it fades in.
    bool IsFadingFromBlack() const { return static_cast<bool>(m_fadeFromBlack); }
    float GetFadeFromBlack() const;

    void SetAmbientSound(const CLocation& location) const;
    void SetMapAmbientSound() const;

private:
    float GetFadeTime(const CLocation& target) const;
    void StartTransition(float fadeTime, const std::optional<Engine::CVector2>& zoomPoint);
    void ReleaseSpritesUnusedBy(const CLocation& target, bool afterTransition);
    void Show(CLocation& location);
    void FireEntryConnections(const CLocation& location, bool fromMap, double time, double step) const;
    void Settle(CLocation& location, bool swapsSprites, bool animated);
    /// The lock left behind, then the lock of the location entered, each while it is unsolved.
    void TellLocks(CLocation* left, const CLocation& entered) const;
    void EndTransition();
    void SwapSprites();

    CLocation* m_current = nullptr;
    CLocation* m_previous = nullptr;

    Engine::CRefPointer<CTimeGroup> m_transition;
    Engine::CRefPointer<CEaseInOutTween> m_zoom;
    Engine::CRefPointer<CEaseInOutTween> m_fade;
    std::optional<Engine::CVector2> m_zoomPoint;
    LocationView m_previousView;

    std::vector<Engine::CWeakPointer<Engine::Graphics::CSprFile>> m_spritesToRelease;
    bool m_loadingDeferred = false;
    Engine::CRefPointer<CEaseInOutTween> m_fadeFromBlack;
};
