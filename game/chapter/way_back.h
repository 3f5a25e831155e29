#pragma once

#include "game/chapter/chapter_component.h"

#include <string_view>

/// The ways out of the current location: its back object with the button that stands for it, and the map.
class CWayBack : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// Whether a click on the object leads back from its location, as its sprite says: "back" anywhere, "exit" only
    /// in a close-up. Going back clicks one of them, "back" before "exit", or where there is none the object whose
    /// click leads into the location; a count of what lies ahead passes over all of them.
    static bool LeadsBack(const CQuestObject& object);

    /// Throws when the location has no way back.
    void ResolveBackObject(const CLocation& location);
    /// Shows or hides it accordingly.
    void SettleBackButton() const;
    /// Whether the current room has the bar's back button: known from the start of the change into it, while the
    /// button still fades.
    bool HasBackButton() const { return m_hasBack; }
    /// While a change runs; `fade` falls from 1 to 0.
    void UpdateBackButtonAlpha(float fade) const;

    /// A forced one does not leave from under a book or a person.
    void GoBack(bool forced, double time, double step);
    void GoToMap(double time, double step);

private:
    static constexpr std::string_view kBackSprite = "back";
    static constexpr std::string_view kExitSprite = "exit";

    /// Only a close-up is left by its "exit"; elsewhere an object of that name leads wherever its logic says.
    static bool IsLeftByExit(const CLocation& location);

    CQuestObject* FindBackObject(const CPlaceFile& place, std::string_view spriteName) const;
    CQuestObject* FindBackObjectInLogic(const CLocation& location) const;
    void SettleBeforeLeaving(double time, double step) const;

    CQuestObject* m_backObject = nullptr;
    bool m_hasBack = false;
    bool m_hadBack = false;
};
