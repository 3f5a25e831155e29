#include "game/minigames/frame_line.h"

#include "game/common/puzzle_static.h"
#include "game/minigames/mini_game_menu_dlg.h"

void FrameLine::Load(const CMiniGameMenuDlg& menu)
{
    m_line = menu.FindGoalLine();
    // A goal of one line is in the medium face, in which the Skip's words are wider than the line: they shrink to it.
    if (m_line && m_line->GetID() == CMiniGameMenuDlg::kGoalID)
        m_line->SetShrinkToFit(true);
    m_gameWords = m_line ? m_line->GetText() : Engine::CString();
    m_skipWords = {};
    m_skipSecondsLeft = 0;
}

void FrameLine::SetGameWords(std::string_view words)
{
    m_gameWords = words;
    if (!IsSayingSkipWords())
        Show(words);
}

void FrameLine::SaySkipWords(std::string_view words, float seconds)
{
    m_skipWords = words;
    m_skipSecondsLeft = seconds;
    Show(words);
}

void FrameLine::Step(float dt, std::string_view words)
{
    if (!IsSayingSkipWords())
        return;
    m_skipSecondsLeft = words.empty() ? 0 : m_skipSecondsLeft - dt;
    if (!IsSayingSkipWords())
        Show(m_gameWords.AsView());
    else if (words != m_skipWords.AsView())
        SaySkipWords(words, m_skipSecondsLeft);
}

void FrameLine::Show(std::string_view words) const
{
    if (m_line)
        m_line->SetControlText(words);
}
