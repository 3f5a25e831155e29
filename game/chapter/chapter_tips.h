#pragma once

#include "game/chapter/chapter_component.h"

struct BalloonPlacement;
class CLocation;

/// Balloons that explain something the first time it turns up.
class CChapterTips : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// Does nothing once the profile has seen it.
    void ShowBackTip();
    /// The profile's first search has the classic tip, whatever its list; after it, the first search by pictures of
    /// each chapter has a tip of its own.
    void ShowSearchTip(const CLocation& location);

    void ShowCoinsHint();
    bool WasCoinsHintShown() const { return m_coinsHintShown; }

    /// Ends the tutorial too.
    void DisableTips();

private:
    void ShowClassicHiddenObjectTip();
    BalloonPlacement PlaceBySearchedChest() const;

    bool m_coinsHintShown = false;
    bool m_pictureListTipShown = false;
};
