#include "game/puzzles/mirrors_lock.h"

#include "game/puzzles/quest_mirror_object.h"

#include <span>

void CQuestLogicObjectChapter3Mirrors::Start(CActionObjectBlockHandler&)
{
    m_mirrors = FindListedObjects<CQuestMirrorObject>();
    if (m_mirrors.empty())
        Refuse("it lists no mirror");
    if (m_mirrors.front())
        m_mirrors.front()->SetLit(true);
}

void CQuestLogicObjectChapter3Mirrors::OnQuestObjectEvent(const QuestObjectEvent& event)
{
    // A place without its mirror never sends, so the light stops short of it and only a skip opens the chain.
    const auto sender = std::ranges::find(m_mirrors, &event.sender);
    if (IsSolved() || !dynamic_cast<const MirrorObjectEvent*>(&event) || sender == m_mirrors.end())
        return;

    const std::span later(sender + 1, m_mirrors.end());
    if (!event.matched)
    {
        for (CQuestMirrorObject* mirror : later)
        {
            if (!mirror)
                continue;
            mirror->SetLit(false);
            mirror->Refresh();
        }
    }
    else if (!later.empty())
    {
        if (CQuestMirrorObject* next = later.front())
        {
            next->SetLit(true);
            next->Refresh();
        }
    }
    else
    {
        for (CQuestMirrorObject* mirror : m_mirrors)
            if (mirror)
                mirror->enabled = false;
        SetSolved();
    }
}

bool CQuestLogicObjectChapter3Mirrors::GetHint(int priority, HintTargets& targets, bool)
{
    for (CQuestMirrorObject* mirror : m_mirrors)
        if (mirror && mirror->enabled && !mirror->StandsRight())
        {
            targets.push_back(HintAtObject(priority, *mirror));
            return true;
        }
    return false;
}
