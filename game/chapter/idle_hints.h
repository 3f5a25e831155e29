#pragma once

#include "engine/geometry/vector.h"
#include "game/chapter/chapter_component.h"

/// Nudges an idle player: sparkles on objects and, with nothing left to do here, an arrow at the map button.
class CIdleHints : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// The logic has changed: the end of the step is to look whether there is still something to do.
    void RequestRecheck() { m_recheck = true; }
    void RecheckIfRequested();

    void UpdateNothingToDo(double logicStep);
    /// Stops the nothing-to-do timer.
    void Disarm();

    /// Fades the arrow and its effect in or out.
    void UpdateMapHint(double logicStep);
    /// Lets them fade out.
    void HideMapHint();
    /// Ends the effect at once.
    void StopMapHint();
    float GetMapHintAlpha() const { return m_mapHintAlpha; }
    Engine::CPoint GetMapButtonPoint() const;

    void UpdateIdleSparkle(bool logicRuns, double step);

private:
    bool m_recheck = false;
    float m_mapHintAlpha = 0;
};
