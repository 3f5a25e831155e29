#pragma once

#include "engine/core/string.h"

#include <string_view>

class CMiniGameMenuDlg;
class CPuzzleStatic;

/// The line between the frame's buttons that says what the game wants. The game owns its words; for a while a remark
/// may stand there instead, the game's answer to a move or the Skip's while it fills, and the game's words come back
/// once it has gone, with whatever the game said meanwhile.
class FrameLine
{
public:
    /// Finds the line; a frame without one shows neither words.
    void Load(const CMiniGameMenuDlg& menu);
    void Unload() { m_line = nullptr; }

    /// The words that the frame opened with, until the game sets others.
    const Engine::CString& GetGameWords() const { return m_gameWords; }
    void SetGameWords(std::string_view words);

    /// Puts a remark up for so many seconds; one said while another stands takes its place and has the time again.
    void Say(std::string_view words, float seconds);
    /// The same for the Skip's words, which then follow those that `Step` is handed.
    void SaySkipWords(std::string_view words, float seconds);
    /// Counts the time down. While the Skip's words stand, words that differ go up in their place and keep the time
    /// that is left, and empty ones take them down.
    void Step(float dt, std::string_view skipWords);
    bool IsSaying() const { return m_secondsLeft > 0; }
    /// Takes down whatever remark stands, and shows the game's words.
    void Hush();
    /// The same for the game's answer to a move, but not for the Skip's words, which no move makes untrue.
    void HushAnswer();

private:
    void Show(std::string_view words) const;

    CPuzzleStatic* m_line = nullptr;
    Engine::CString m_gameWords;
    Engine::CString m_remark;
    float m_secondsLeft = 0;
    bool m_remarkIsSkips = false;
};
