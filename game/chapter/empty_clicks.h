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
    double m_freezeTime = 0;
    Engine::CPoint m_freezePoint;
};
