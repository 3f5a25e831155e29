#pragma once

#include "engine/geometry/vector.h"
#include "game/chapter/chapter_effects.h"

#include <vector>

enum class HintPass
{
    /// In the location's view.
    Location,
    /// Over the back button, on the screen.
    Button,
};

/// A glow over the target of a hint. When the hint is about a carried object, a trail first flies from the hint
/// button to that object's cell and on to the target.
struct CHintIndicator
{
    enum class Phase
    {
        OnItsWay,
        Appearing,
        Shown,
        Disappearing,
        Gone,
    };

    /// Null for one that stands at a point.
    const CQuestObject* target = nullptr;
    const CQuestObject* source = nullptr;
    /// In location coordinates.
    Engine::CVector2 position{};
    Phase phase = Phase::Appearing;
    float alpha = 0;
    float displayTime = 0;

    /// On the logic clock.
    double trailStartTime = 0;
    EffectRef trail{};
    /// In location coordinates with a target, else on the screen.
    Engine::CVector2 trailStart{};
    Engine::CVector2 trailTurn{};
    EffectRef cellEffect{};
    Engine::CVector2 cellOnScreen{};
};

/// The glows that hints have put on one location.
class CHintIndicators : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// The source, an object of the inventory, may be null.
    void ShowHintAtObject(const CQuestObject& target, const CQuestObject* source);
    void ShowHintAtPoint(const CQuestObject* source, const Engine::CVector2& point);
    bool FindHintIndicator(const CQuestObject* target, const CQuestObject* source) const;
    const std::vector<CHintIndicator>& GetAll() const { return m_indicators; }

    /// Also shows the interface's hint layer while any of them is visible.
    void Update(double step);
    void RemoveHintsForObject(const CQuestObject& object);
    void ClearHintIndicators();
    void DrawHintIndicators(float alpha, HintPass pass) const;

private:
    struct FadingEffect
    {
        EffectRef effect;
        float elapsed = 0;
    };

    void Add(CHintIndicator indicator);
    void StartTrail(CHintIndicator& indicator) const;
    void MoveTrail(CHintIndicator& indicator) const;
    void FadeEffects(float step);
    void DrawGlow(const Engine::CVector2& center, float alpha) const;

    std::vector<CHintIndicator> m_indicators;
    std::vector<FadingEffect> m_fadingEffects;
};
