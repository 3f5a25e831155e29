#pragma once

#include "engine/core/color.h"
#include "game/common/timeline.h"

#include <algorithm>
#include <utility>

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

/// An outline's answer to a move: green for one that puts a piece where it belongs, red for one that takes it from
/// there, the colours of a fit and of a miss in the mini-games. It rises at once and fades.
struct AnswerFlash
{
    EasedValue level;
    bool rising = false;
    bool right = false;

    void Start(bool isRight, CTimeNode& timeline)
    {
        constexpr double kRiseSeconds = 0.2;
        right = isRight;
        rising = true;
        level.GlideTo(1, kRiseSeconds, timeline);
    }

    /// True while it shows, and in the step in which it has faded.
    bool Advance(CTimeNode& timeline)
    {
        constexpr double kFadeSeconds = 0.8;
        const bool showing = static_cast<bool>(level.tween);
        if (level.Advance() && std::exchange(rising, false))
            level.GlideTo(0, kFadeSeconds, timeline);
        return showing;
    }

    /// The outline's colour, over its own white, with the alpha that it has without the answer.
    Engine::CColor Tint(float alpha) const
    {
        constexpr Engine::CColor kRight = {0.3f, 1, 0.45f, 1};
        constexpr Engine::CColor kWrong = {1, 0.3f, 0.35f, 1};
        const Engine::CColor& to = right ? kRight : kWrong;
        const auto mix = [&](float channel) { return 1 + (channel - 1) * level.value; };
        return {mix(to.r), mix(to.g), mix(to.b), std::max(alpha, level.value)};
    }
};
