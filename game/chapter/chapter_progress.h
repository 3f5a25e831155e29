#pragma once

#include "engine/core/string.h"
#include "game/chapter/chapter_component.h"

/// The turning points of play: a location is complete, the map opens, the story reaches its end.
class CChapterProgress : public CChapterComponent
{
public:
    using CChapterComponent::CChapterComponent;

    /// Saves the game too. The first save of a visit that fails is told once the player is back in a room, as
    /// nothing is shown over the map.
    void OpenChapterMap(double time, double step);
    /// Once a step of location play.
    void TellUntoldNotice();
    /// Something about the saves that the player did not cause, told once the player is in a room.
    void TellInARoom(Engine::CString notice) { m_untoldNotice = std::move(notice); }
    void OnLocationComplete(CLocation& location);
    /// Marks the chapter as done.
    void ReportChapterDoneTime();

    /// The logic has reached its end.
    bool chapterDone = false;

private:
    void SaveKeepingClock();

    bool m_saveFailureTold = false;
    Engine::CString m_untoldNotice;
};
