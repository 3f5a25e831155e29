#pragma once

#include "engine/core/referenced.h"
#include "game/chapter/chapter_component.h"

/// The two ways out of a chapter: its story ends, or the player leaves. Either fades to black and sets the result.
class CChapterEnding : public CChapterComponent
{
public:
    explicit CChapterEnding(CPartGame& game);
    ~CChapterEnding();

    void StartLeaving();
    void UpdateChapterEnd();
    /// Writes the completion into the profile without waiting for the closing scene. Acts once.
    void RecordCompletion();
    void CheckEndFades();

    /// The profile has recorded the chapter as complete.
    bool HasEnded() const { return m_ended; }
    bool IsFading() const { return m_endFade || m_leaveFade; }
    /// The player has chosen to leave, and the screen is fading to black.
    bool IsLeaving() const { return static_cast<bool>(m_leaveFade); }
    void DrawFades() const;

private:
    void AdvanceStory() const;

    Engine::CRefPointer<CEaseInOutTween> m_endFade;
    Engine::CRefPointer<CEaseInOutTween> m_leaveFade;
    bool m_ended = false;
};
