#pragma once

#include "game/common/timeline.h"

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

/// The outline that lights up for a second when a piece finds its place.
class JoinFlash
{
public:
    /// It rises from `from`, a glow that was showing already, so that the flash never dims it first.
    void Start(float from = 0)
    {
        m_pending = true;
        m_from = from;
    }
    void Step(const Engine::CRefPointer<CTimeNode>& timeline);
    /// From 0 to 1.
    float GetLevel() const { return m_level.Get(); }

private:
    TweenedValue m_level;
    bool m_pending = false;
    float m_from = 0;
};

/// The red that a piece flushes when it is let go where it does not belong; it fades out in 0.8 s.
class MissFlush
{
public:
    void Start() { m_seconds = kSeconds; }
    void Step(double step);
    bool IsShowing() const { return m_seconds > 0; }
    /// 1 as the flush starts, 0 once it has faded.
    float GetLevel() const { return m_seconds / kSeconds; }
    /// The tint of a piece at the flush's level: white once it has faded.
    uint32_t GetTint() const;
    /// The red at the height of the flush.
    static uint32_t GetRed();

private:
    static constexpr float kSeconds = 0.8f;
    float m_seconds = 0;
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

private:
    float m_level = 1;
};
