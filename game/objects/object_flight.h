#pragma once

#include "engine/geometry/affine_parts.h"
#include "engine/geometry/matrix.h"
#include "game/chapter/chapter_effects.h"
#include "game/chapter/fwd.h"

#include <optional>
#include <vector>

namespace Engine::Geometry
{
class CSpline;
}

struct FlightRequest
{
    static constexpr int kNoCell = -1;

    int cell = kNoCell;
    /// The carried object goes back to its cell.
    bool returning = false;
    /// On the panel, in place of a cell: an entry of the list to find, or the coin counter.
    std::optional<Engine::CVector2> target{};
    /// On the screen; without one, where the object stands.
    std::optional<Engine::CVector2> start{};
};

/// The way of a quest object's picture from the scene to the inventory panel. It runs on the logic timeline; the
/// panel draws it. Nothing of it is saved.
class CObjectFlight
{
public:
    explicit CObjectFlight(CQuestObject& object);
    ~CObjectFlight();

    void Start(const FlightRequest& request);
    void StartInCell(int cell);
    /// True while it goes on.
    bool Update();
    /// Ends it at once.
    void Finish(double time, double step);
    /// What follows an arrival, once.
    void Conclude(double time, double step);

    bool IsFlying() const { return m_flying; }
    /// It has ended and waits for Conclude.
    bool HasArrived() const { return m_arrived; }
    /// It only pulses in its cell.
    bool FollowsCell() const { return m_followsCell; }
    /// Really on its way.
    bool IsTravelling() const { return m_flying && !m_followsCell; }
    bool IsReturning() const { return m_returning; }

    /// The cell that sparkles when the object has arrived.
    void SetItemEffectCell(int cell) { m_itemEffectCell = cell; }
    /// The item before its cell has gone.
    void MoveUpOneCell();
    /// On the screen; for an entry of a picture list that moves.
    void SetTarget(const Engine::CVector2& target) { m_target = target; }

    // How the picture looks now.
    /// On the screen.
    const Engine::CVector2& GetPosition() const { return m_position; }
    /// From the picture's pixels, around its centre, to the screen.
    Engine::CMatrix23 GetMatrix() const;
    float GetAlpha() const { return m_alpha; }
    /// -1 for anything but a spinning coin; not limited to the sprite's frames.
    int GetCoinFrame() const { return m_coinFrame; }
    Particles::CGlimEmitterInstance* GetTrail() const { return m_trail.Get(); }

private:
    CPartGame& GetGame() const;
    float GetTuning(std::string_view name) const;
    Engine::CMatrix23 GetSceneMatrix() const;
    Engine::Geometry::CAffineParts GetInventoryTransform() const;
    Engine::CVector2 GetCellPoint() const;
    Engine::CVector2 ChooseTarget(const FlightRequest& request) const;
    void ChoosePath();
    Engine::CMatrix23 FitPath();
    double GetDuration() const;
    void StartPulse(double delay);
    void FollowPath(float progress);
    void SpinCoin(float progress);
    void UpdateScaleAndAlpha(float progress);
    void UpdateRotation(float progress);
    void Arrive();
    void Stop();
    void AnnounceCoin() const;
    void StrikeOutEntry() const;
    void ReleaseFlight();

    CQuestObject& m_object;
    bool m_flying = false;
    bool m_arrived = false;
    bool m_arrivedOnce = false;
    bool m_followsCell = false;
    bool m_returning = false;
    bool m_targetIsPoint = false;
    int m_cell = FlightRequest::kNoCell;
    int m_itemEffectCell = FlightRequest::kNoCell;

    const Engine::Geometry::CSpline* m_path = nullptr;
    float m_pathLength = 0;
    bool m_turnsLeft = false;
    Engine::CVector2 m_start;
    Engine::CVector2 m_target;
    Engine::Geometry::CAffineParts m_from;
    Engine::Geometry::CAffineParts m_to;

    Engine::CRefPointer<CEaseInOutTween> m_span;
    Engine::CRefPointer<CEaseInOutTween> m_crossFade;
    Engine::CRefPointer<CTimeGroup> m_pulse;
    std::vector<Engine::CRefPointer<CEaseInOutTween>> m_pulseTweens;
    float m_pulseValue = 1.0f;

    Engine::Geometry::CAffineParts m_transform;
    Engine::CVector2 m_position;
    float m_scale = 0;
    float m_rotation = 0;
    float m_alpha = 0;
    int m_coinFrame = -1;
    EffectRef m_trail;
};
