#pragma once

#include "game/common/move_answer.h"
#include "game/common/timeline.h"

namespace Engine::Graphics
{
class CDrawList;
struct DrawItem;
} // namespace Engine::Graphics

/// A number that follows a tween while one runs, and then keeps its last value.
class TweenedValue
{
public:
    explicit TweenedValue(float value = 0) : m_value(value) {}

    float Get() const { return m_value; }
    /// Leaves a running tween alone.
    void Set(float value) { m_value = value; }
    /// Replaces the running tween; null stops it.
    void Follow(TweenRef tween) { m_tween = std::move(tween); }
    bool IsRunning() const { return static_cast<bool>(m_tween); }
    /// Where the running tween ends; the value itself when none runs.
    float GetTarget() const { return m_tween ? m_tween->GetTo() : m_value; }

    /// Takes the tween's value. True in the step in which the tween runs out and is dropped.
    bool Step();

private:
    float m_value;
    TweenRef m_tween;
};

/// How solid a loose piece looks: it pales a little under the cursor.
class HoverFade
{
public:
    void Step(bool highlighted, double step);
    /// 1 at rest, 0 when fully highlighted.
    float GetLevel() const { return m_level; }
    /// White, with the alpha that goes with the level.
    uint32_t GetColor() const;
    /// Opaque, white dimmed by as much: for a piece that must hide all that lies under it, in the hand or not.
    uint32_t GetShade() const;

private:
    float m_level = 1;
};

/// How the outline of a fit answers while the piece in the hand nears it. From a little way off it shows in amber, a
/// colour that nothing else shows: it wakes at a share of its light and brightens as the piece nears. Once letting go
/// would fit the piece it turns green and is lit to the full. Green is the fit's alone, so that a drop on the amber is
/// not taken for one that fits.
struct ReachGlow
{
    /// From 0 while far off to 1 just outside reach, and 1 in reach.
    float warmth = 0;
    bool fitting = false;

    /// For a piece `distance` off its fit, which it reaches closer than `reach`; the amber wakes closer than
    /// `warmFrom`.
    static ReachGlow At(float distance, float reach, float warmFrom);
    bool IsShowing() const { return fitting || warmth > 0; }
    /// The stronger of the two answers.
    ReachGlow Or(const ReachGlow& other) const;
    /// The outline in the answer's colour with `level` as its alpha, and the glow over it.
    void Draw(Engine::Graphics::CDrawList& list, const Engine::Graphics::DrawItem& outline, float level) const;
};
