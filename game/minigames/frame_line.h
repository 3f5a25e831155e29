#pragma once

#include "engine/core/string.h"

#include <string_view>

class CMiniGameMenuDlg;
class CPuzzleStatic;

/// The line between the frame's buttons that says what the game wants. The game owns its words; for a while the
/// Skip's words may stand there instead, and the game's come back once those have gone, with whatever the game said
/// meanwhile.
class FrameLine
{
public:
    /// Finds the line; a frame without one shows neither words.
    void Load(const CMiniGameMenuDlg& menu);
    void Unload() { m_line = nullptr; }

    /// The words that the frame opened with, until the game sets others.
    const Engine::CString& GetGameWords() const { return m_gameWords; }
    void SetGameWords(std::string_view words);

    /// Puts the Skip's words up for so many seconds; while they stand, new ones take their place quietly and have the
    /// time again.
    void SaySkipWords(std::string_view words, float seconds);
    /// Counts the time down. Words that differ go up in place of the standing ones and keep the time that is left;
    /// empty words take them down.
    void Step(float dt, std::string_view words);
    bool IsSayingSkipWords() const { return m_skipSecondsLeft > 0; }

private:
    void Show(std::string_view words) const;

    CPuzzleStatic* m_line = nullptr;
    Engine::CString m_gameWords;
    Engine::CString m_skipWords;
    float m_skipSecondsLeft = 0;
};
