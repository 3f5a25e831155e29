#include "game/puzzles/slider_lock.h"

#include "engine/core/archive.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/puzzles/quest_slider_object.h"

#include <algorithm>

void CQuestLogicObjectChapter2SliderLock::Start(CActionObjectBlockHandler&)
{
    m_remaining = FindListedObjects();
    m_sheetName = GetActivePageName();
}

void CQuestLogicObjectChapter2SliderLock::OnQuestObjectEvent(const QuestObjectEvent& event)
{
    if (IsSolved() || !event.matched || !dynamic_cast<const SliderObjectEvent*>(&event))
        return;

    if (const auto slider = std::ranges::find(m_remaining, &event.sender); slider != m_remaining.end())
        m_remaining.erase(slider);
    if (m_remaining.empty())
        SetSolved();
}

void CQuestLogicObjectChapter2SliderLock::Serialize(Engine::CArchive& archive)
{
    CQuestLogicObject::Serialize(archive);

    const CQuestObjectList& objects = m_game.GetQuestObjects();
    m_remaining.resize(archive.SerializeCount(m_remaining.size(), sizeof(int32_t)));
    for (CQuestObject*& slider : m_remaining)
    {
        int32_t index = objects.GetSaveIndex(slider);
        archive.Serialize(index);
        // A slider that the chapter no longer has leaves its place empty: the lock can then only be skipped, but the
        // rest of the game still loads.
        slider = objects.FindBySaveIndex(index);
    }
}

bool CQuestLogicObjectChapter2SliderLock::GetHint(int priority, HintTargets& targets, bool forSkip)
{
    targets.push_back(forSkip ? HintAtWholeLock(priority) : HintAtSheet(priority, m_sheetName));
    return true;
}
