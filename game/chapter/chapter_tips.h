#pragma once

#include "game/chapter/chapter_component.h"

/// Balloons that explain something the first time it turns up.
class CChapterTips : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// These two do nothing once the profile has seen them.
    void ShowBackTip();
    void ShowClassicHiddenObjectTip();

    void ShowCoinsHint();
    bool WasCoinsHintShown() const { return m_coinsHintShown; }

    /// Ends the tutorial too.
    void DisableTips();

private:
    bool m_coinsHintShown = false;
};
