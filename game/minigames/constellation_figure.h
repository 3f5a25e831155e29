#pragma once

#include "engine/geometry/spline.h"
#include "game/minigames/piece_effects.h"

#include <optional>

/// One figure of the constellation game: an open outline whose points are stars, and the line drawn through them so
/// far. An outline that returns to its first star holds that star twice, and can be traced either way round.
class CConstellationFigure
{
public:
    explicit CConstellationFigure(Engine::CSpline outline);

    /// Extends the line to the first unreached star within `reach` of the point, if that star may come next.
    /// Returns where it stands.
    std::optional<Engine::CVector2> TryAddPoint(Engine::CVector2 point, float reach);
    /// Lets the loose end of the line follow the cursor.
    void MoveFreeEnd(Engine::CVector2 point);
    /// Runs the glow of a figure that is done. True in the step in which it begins to fade, line and all, so that its
    /// stars can go out with it.
    bool Update(const Engine::CRefPointer<CTimeNode>& timeline);

    Engine::CVector2 GetFirstStar() const { return m_outline.GetPoint(0).position.XY(); }
    const Engine::CSpline& GetPath() const { return m_path; }
    int32_t GetReachedCount() const { return m_reachedCount; }
    /// Every star has been reached; and the glow that follows is over.
    /// The drawn path is never closed before it takes the outline's place, so a closed outline is never done.
    bool IsDone() const
    {
        return m_reachedCount == m_outline.GetPointCount() && m_path.IsClosed() == m_outline.IsClosed();
    }
    bool IsFinished() const { return m_finished; }
    float GetHighlight() const { return m_highlight.Get(); }
    float GetPathAlpha() const { return m_fadingOut ? GetHighlight() : 1; }

private:
    static constexpr int32_t kNoGroup = -1;

    float DistanceTo(int32_t star, const Engine::CVector3& point) const;
    void BuildGroups();
    bool MayFollow(int32_t star) const;
    void ExtendPath(const Engine::CVector3& star);

    Engine::CSpline m_outline;
    Engine::CSpline m_path;
    /// A star may follow its neighbour in the outline, or any star of its group.
    std::vector<int32_t> m_groups;
    std::vector<bool> m_reached;
    int32_t m_reachedCount = 0;
    int32_t m_lastStar = 0;

    TweenedValue m_highlight;
    bool m_fadingOut = false;
    bool m_dimming = false;
    bool m_finished = false;
};
