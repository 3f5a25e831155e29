#pragma once

#include "game/chapter/chapter_component.h"

#include <string_view>

/// The ways out of the current location: its back object with the button that stands for it, and the map.
class CWayBack : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// The sprites of the place objects that lead back: "exit" only in a location that lies over a background place.
    static constexpr std::string_view kBackSprite = "back";
    static constexpr std::string_view kExitSprite = "exit";

    /// Throws when the location has no way back.
    void ResolveBackObject(const CLocation& location);
    /// Shows or hides it accordingly.
    void SettleBackButton() const;
    /// While a change runs; `fade` falls from 1 to 0.
    void UpdateBackButtonAlpha(float fade) const;

    /// A forced one does not leave from under a book or a person.
    void GoBack(bool forced, double time, double step);
    void GoToMap(double time, double step);

private:
    CQuestObject* FindBackObject(const CPlaceFile& place, std::string_view spriteName) const;
    CQuestObject* FindBackObjectInLogic(const CLocation& location) const;
    void SettleBeforeLeaving(double time, double step) const;

    CQuestObject* m_backObject = nullptr;
    bool m_hasBack = false;
    bool m_hadBack = false;
};
