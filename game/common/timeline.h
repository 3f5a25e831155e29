#pragma once

#include "engine/core/referenced.h"

#include <vector>

// A tree of clocks. Its owner advances the root; everybody else polls. Times are in seconds.
// A node keeps its parent alive and leaves the tree when its last reference goes. Every `parent` may be null, and a
// start offset counts from the parent's current time.

class CTween;

class CTimeNode : public Engine::CReferenced
{
public:
    CTimeNode(const CTimeNode&) = delete;
    ~CTimeNode() override;

    /// Sets the clock of this node and of all under it.
    void Update(double time, double step);

    double GetStartTime() const { return m_startTime; }
    double GetCurrentTime() const { return m_currentTime; }
    double GetLastStep() const { return m_lastStep; }
    double GetElapsed() const { return m_currentTime - m_startTime; }
    /// With a relative clock the node ignores the time that it is given and adds up the steps.
    void SetRelativeClock(bool relative) { m_relativeClock = relative; }
    /// In order of construction.
    const std::vector<CTimeNode*>& GetChildren() const { return m_children; }

protected:
    CTimeNode(Engine::CRefPointer<CTimeNode> parent, double startOffset);

    /// A tween was made directly under this node.
    virtual void OnChildAdded() {}

private:
    friend class CTween;

    double m_startTime;
    double m_currentTime = 0.0;
    double m_lastStep = 0.0;
    bool m_relativeClock = false;
    Engine::CRefPointer<CTimeNode> m_parent;
    std::vector<CTimeNode*> m_children;
};

/// A plain node; as a root it starts at the game time.
class CTimeline final : public CTimeNode
{
public:
    CTimeline(Engine::CRefPointer<CTimeNode> parent, double startOffset) : CTimeNode(std::move(parent), startOffset) {}
};

class CTimeSpan : public CTimeNode
{
public:
    double GetDuration() const { return m_duration; }
    double GetEndTime() const { return GetStartTime() + m_duration; }
    /// Only once the end lies behind.
    bool IsFinished() const { return GetEndTime() < GetCurrentTime(); }
    bool HasStarted() const { return GetStartTime() <= GetCurrentTime(); }
    bool IsRunning() const { return HasStarted() && !IsFinished(); }
    /// Not clamped; 0 for a span of no length.
    double GetProgress() const { return m_duration == 0.0 ? 0.0 : GetElapsed() / m_duration; }

protected:
    CTimeSpan(Engine::CRefPointer<CTimeNode> parent, double startOffset, double duration)
        : CTimeNode(std::move(parent), startOffset), m_duration(duration)
    {
    }

    void SetDuration(double duration) { m_duration = duration; }

private:
    double m_duration;
};

/// A span that grows to cover the tweens made under it. It does not shrink when one goes.
class CTimeGroup final : public CTimeSpan
{
public:
    CTimeGroup(Engine::CRefPointer<CTimeNode> parent, double startOffset)
        : CTimeSpan(std::move(parent), startOffset, 0.0)
    {
    }

    void UpdateDuration();
    /// The tween in effect: the first before all have started, else the one that runs, else the last. May be null.
    CTween* GetCurrentTween() const;

private:
    void OnChildAdded() override { UpdateDuration(); }
};

class CTween : public CTimeSpan
{
public:
    virtual float GetValue() const = 0;

protected:
    CTween(Engine::CRefPointer<CTimeNode> parent, double startOffset, double duration);
};

/// Holds its end values before and after its span.
class CFloatTween : public CTween
{
public:
    float GetValue() const override;
    float GetFrom() const { return m_from; }
    float GetTo() const { return m_to; }
    /// Maps the progress, 0 to 1, to the share of the way.
    virtual float Ease(double t) const = 0;

protected:
    CFloatTween(Engine::CRefPointer<CTimeNode> parent, float from, float to, double startOffset, double duration)
        : CTween(std::move(parent), startOffset, duration), m_from(from), m_to(to)
    {
    }

private:
    float m_from;
    float m_to;
};

/// Speeds up over the first fraction of its span and slows down over the last. Fractions that add up to more than 1
/// share the span in their ratio; two zeros give a straight line.
class CEaseInOutTween final : public CFloatTween
{
public:
    CEaseInOutTween(Engine::CRefPointer<CTimeNode> parent, float from, float to, double startOffset, double duration,
                    double easeIn, double easeOut)
        : CFloatTween(std::move(parent), from, to, startOffset, duration), m_easeIn(easeIn), m_easeOut(easeOut)
    {
    }

    float Ease(double t) const override;

private:
    double m_easeIn;
    double m_easeOut;
};

using TweenRef = Engine::CRefPointer<CEaseInOutTween>;

inline TweenRef MakeTween(Engine::CRefPointer<CTimeNode> parent, float from, float to, double startOffset,
                          double duration, double easeIn, double easeOut)
{
    return Engine::MakeRef<CEaseInOutTween>(std::move(parent), from, to, startOffset, duration, easeIn, easeOut);
}
