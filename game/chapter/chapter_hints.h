#pragma once

#include "game/chapter/chapter_component.h"

struct CHintTarget;
struct StepState;

/// The hint button, and the automatic play that follows its own hints.
class CChapterHints : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    void UpdateHintCharge(double logicStep);
    void OnHintButton(double time, double step);
    /// At the target's sheet; nothing opens while the target's page is empty.
    void OpenNotebookAt(const CHintTarget& target) const;

    /// When the step has a hint request: moves the step's location cursor onto the next thing to do and presses.
    void RunAutomaticHint(StepState& state);
    /// After too many in one location, automatic play looks elsewhere.
    void CountAutomaticHint() { ++m_automaticHints; }
    void ResetAutomaticHints() { m_automaticHints = 0; }

    /// From 0 to 1; the button works at 1. Saved.
    float charge = 1.0f;

private:
    bool OnHintPressed(double time, double step);
    bool ShowLockHint(CLocation& location, double time, double step);
    bool ShowLocalHint(CLocation& location);
    bool ShowWayHint(CLocation& location);
    /// False when the object has that indicator already.
    bool ShowHintForObject(CQuestObject& object, CQuestObject* source) const;
    bool IsCharging() const;
    void RevealObjectsOnDebugKey(const CLocation& location);

    void CutScenesShort() const;
    void SettleLogic(const StepState& state) const;
    void ActOn(const CHintTarget& target, StepState& state) const;

    int m_automaticHints = 0;
};
