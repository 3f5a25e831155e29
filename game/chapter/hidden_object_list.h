#pragma once

#include "game/chapter/chapter_component.h"

#include <vector>

/// The list of objects to find in one location. It is empty unless a search has begun there.
class CHiddenObjectList : public CChapterComponent
{
public:
    CHiddenObjectList(CPartGame& game, CLocation& location) : CChapterComponent(game), m_location(location) {}

    bool HasHiddenObjects() const { return !m_objects.empty(); }
    const std::vector<CQuestObject*>& GetObjects() const { return m_objects; }
    bool IsPictureList() const { return m_pictureList; }
    /// The search was won.
    bool IsFinished() const { return m_finished; }

    /// Advances the list's time, dims and strokes.
    void Update(double step);
    bool IsHiddenObjectListComplete() const;
    void LayoutPictureList();

    void StrikeOutHiddenItem(int shownPosition);
    void CompleteFinishedEntries();
    void ResetStrokes();

    /// Of the running search.
    int emptyClicks = 0;
    int freezes = 0;
    int hints = 0;

private:
    CLocation& m_location;
    std::vector<CQuestObject*> m_objects;
    bool m_pictureList = false;
    bool m_finished = false;
};
