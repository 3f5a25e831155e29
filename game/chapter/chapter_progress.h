#pragma once

#include "game/chapter/chapter_component.h"

/// The turning points of play: a location is complete, the map opens, the story reaches its end.
class CChapterProgress : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// Saves the game too, and tells the player the first time in a visit that the save fails.
    void OpenChapterMap(double time, double step);
    void OnLocationComplete(CLocation& location);
    /// Marks the chapter as done.
    void ReportChapterDoneTime();

    /// The logic has reached its end.
    bool chapterDone = false;

private:
    void SaveKeepingClock();

    bool m_saveFailureTold = false;
};
