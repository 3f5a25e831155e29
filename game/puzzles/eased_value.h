#pragma once

#include "game/common/timeline.h"

/// A number that glides to where it is sent.
struct EasedValue
{
    float value = 0;
    TweenRef tween;

    void GlideTo(float target, double seconds, CTimeNode& timeline)
    {
        tween = MakeTween(Engine::CRefPointer<CTimeNode>(&timeline), value, target, 0, seconds, 1, 1);
    }

    /// True in the step in which it arrives.
    bool Advance()
    {
        if (!tween)
            return false;
        value = tween->GetValue();
        if (tween->IsFinished())
            tween.Reset();
        return !tween;
    }
};

/// The opacity of an outline that shows under the cursor.
struct HoverGlow : EasedValue
{
    bool on = false;

    void Highlight(bool wanted, CTimeNode& timeline)
    {
        constexpr double kSeconds = 0.25;
        if (wanted != on)
            GlideTo(wanted ? 1 : 0, kSeconds, timeline);
        on = wanted;
    }
};
