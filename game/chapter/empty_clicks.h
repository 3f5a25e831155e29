#pragma once

#include "engine/geometry/vector.h"
#include "game/chapter/chapter_component.h"

struct StepState;

/// Freezes the cursor of a player who clicks about blindly in a hidden-object scene.
class CEmptyClicks : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    void UpdateEmptyClicks(const StepState& state);
    void ResetEmptyClicks();

    bool IsFrozen() const { return m_freezeTime != 0; }
    /// On the screen.
    Engine::CPoint GetFreezePoint() const { return m_freezePoint; }
    void DrawCursorFreezeIndicator() const;

private:
    bool IsEmptyClick(const StepState& state) const;
    void Freeze(CLocation& location);
    void RunFreezeDown(double step);
    void AnimateCursorFreeze();

    int m_count = 0;
    double m_timeSinceClick = 0;
    bool m_inSecondHalf = false;
    double m_freezeTime = 0;
    Engine::CPoint m_freezePoint;
};
