#pragma once

#include "game/chapter/chapter_component.h"

enum class HintPass
{
    /// In the location's view.
    Location,
    /// Over the back button, on the screen.
    Button,
};

/// The glows that hints have put on one location.
class CHintIndicators : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// Also shows the interface's hint layer while any of them is visible.
    void Update(double step);
    void RemoveHintsForObject(const CQuestObject& object);
    void ClearHintIndicators();
    void DrawHintIndicators(float alpha, HintPass pass) const;
};
