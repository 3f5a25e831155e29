#include "game/puzzles/mirrors_lock.h"

#include "game/puzzles/quest_mirror_object.h"

#include <span>

void CQuestLogicObjectChapter3Mirrors::Start(CActionObjectBlockHandler&)
{
    m_mirrors = GetListedObjects<CQuestMirrorObject>();
    if (m_mirrors.empty())
        Refuse("it lists no mirror");
    m_mirrors.front()->SetLit(true);
}

void CQuestLogicObjectChapter3Mirrors::OnQuestObjectEvent(const QuestObjectEvent& event)
{
    const auto sender = std::ranges::find(m_mirrors, &event.sender);
    if (IsSolved() || !dynamic_cast<const MirrorObjectEvent*>(&event) || sender == m_mirrors.end())
        return;

    const std::span later(sender + 1, m_mirrors.end());
    if (!event.matched)
    {
        for (CQuestMirrorObject* mirror : later)
        {
            mirror->SetLit(false);
            mirror->Refresh();
        }
    }
    else if (!later.empty())
    {
        later.front()->SetLit(true);
        later.front()->Refresh();
    }
    else
    {
        for (CQuestMirrorObject* mirror : m_mirrors)
            mirror->enabled = false;
        SetSolved();
    }
}

bool CQuestLogicObjectChapter3Mirrors::GetHint(int priority, HintTargets& targets, bool)
{
    for (CQuestMirrorObject* mirror : m_mirrors)
        if (mirror->enabled && !mirror->StandsRight())
        {
            targets.push_back(HintAtObject(priority, *mirror));
            return true;
        }
    return false;
}
