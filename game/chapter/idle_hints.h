#pragma once

#include "engine/geometry/vector.h"
#include "game/chapter/chapter_effects.h"

/// Nudges an idle player: sparkles on objects and, with nothing left to do here, an arrow at the map button.
class CIdleHints : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// The logic has changed: the end of the step is to look whether there is still something to do.
    void RequestRecheck() { m_recheck = true; }
    void RecheckIfRequested();
    /// Arms the nothing-to-do timer, or stops it. Logic that is still to happen can count as something to do.
    void UpdateIdleWait(bool countPendingLogic);

    void UpdateNothingToDo(double logicStep);
    /// Stops the nothing-to-do timer.
    void Disarm();

    void ShowNothingToDoDialog() const;

    /// Does nothing while the arrow is up.
    void ShowMapHint();
    bool IsMapHintShown() const { return m_mapHintShown; }
    /// Fades the arrow and its effect in, or the arrow out.
    void UpdateMapHint(double logicStep);
    /// Lets the arrow fade out; its effect ends when the arrow is gone.
    void HideMapHint();
    /// Ends the effect at once.
    void StopMapHint();
    float GetMapHintAlpha() const { return m_mapHintAlpha; }
    /// Null while no arrow is up or fading.
    const EffectRef& GetMapHintEffect() const { return m_mapHintEffect; }
    Engine::CPoint GetMapButtonPoint() const;

    void UpdateIdleSparkle(bool logicRuns, double step);

private:
    bool HasSomethingToDo(bool countPendingLogic) const;
    bool IsMapOutOfReach() const;
    bool IsTimerHeld() const;
    void SwitchMapHintOff();
    void ShowRandomObjectSparkle(CLocation& location) const;

    bool m_recheck = false;
    bool m_armed = false;
    double m_idleTime = 0;
    float m_sparkleTime = 0;
    bool m_mapHintShown = false;
    EffectRef m_mapHintEffect;
    float m_mapHintAlpha = 0;
};
