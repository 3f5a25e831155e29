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
    m_remark = {};
    m_secondsLeft = 0;
    m_remarkIsSkips = false;
}

void FrameLine::SetGameWords(std::string_view words)
{
    m_gameWords = words;
    if (!IsSaying())
        Show(words);
}

void FrameLine::Say(std::string_view words, float seconds)
{
    m_remark = words;
    m_secondsLeft = seconds;
    m_remarkIsSkips = false;
    Show(words);
}

void FrameLine::SaySkipWords(std::string_view words, float seconds)
{
    Say(words, seconds);
    m_remarkIsSkips = true;
}

void FrameLine::Step(float dt, std::string_view skipWords)
{
    if (!IsSaying())
        return;
    m_secondsLeft = m_remarkIsSkips && skipWords.empty() ? 0 : m_secondsLeft - dt;
    if (!IsSaying())
    {
        Show(m_gameWords.AsView());
    }
    else if (m_remarkIsSkips && skipWords != m_remark.AsView())
    {
        m_remark = skipWords;
        Show(skipWords);
    }
}

void FrameLine::Hush()
{
    if (!IsSaying())
        return;
    m_secondsLeft = 0;
    Show(m_gameWords.AsView());
}

void FrameLine::HushAnswer()
{
    if (!m_remarkIsSkips)
        Hush();
}

void FrameLine::Show(std::string_view words) const
{
    if (m_line)
        m_line->SetControlText(words);
}
