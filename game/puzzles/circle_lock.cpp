#include "game/puzzles/circle_lock.h"

#include "engine/core/archive.h"
#include "engine/reflection/settings.h"
#include "game/chapter/chapter_hints.h"
#include "game/chapter/part_game.h"
#include "game/puzzles/quest_circle_object.h"

#include <algorithm>

namespace
{

constexpr double kFadeSeconds = 0.5;
constexpr int kMissesBeforeClue = 3;

} // namespace

void CQuestLogicObjectChapter4CircleLock::Start(CActionObjectBlockHandler&)
{
    m_circle = FindObjectOfProperty<CQuestCircleObject>("CustomParamMain1");
    for (int index = 0; index < kLightCount; ++index)
        m_lights[index] = FindListedObject(index + 1);
    PutLightsOut();
    m_sheetName = GetActivePageName();

    if (CQuestObject* revealed = FindObjectOfProperty("CustomParamMain2"))
    {
        revealed->Show();
        revealed->enabled = true;
    }
}

void CQuestLogicObjectChapter4CircleLock::OnQuestObjectEvent(const QuestObjectEvent& event)
{
    // Without its circle the lock hears no turn, and only a skip opens it.
    if (IsSolved() || !m_circle || &event.sender != m_circle || !dynamic_cast<const CircleObjectEvent*>(&event))
        return;

    if (std::exchange(m_circle->idle, false))
        m_misses = 0;
    if (event.matched)
        OnMatch();
    else
        OnMiss();
}

void CQuestLogicObjectChapter4CircleLock::OnMatch()
{
    TakeBackMiss();
    FadeLight(m_litCount, true);
    if (++m_litCount == kLightCount)
        SetSolved();
    m_misses = 0;
}

void CQuestLogicObjectChapter4CircleLock::OnMiss()
{
    PutLightsOut();
    if (++m_misses < kMissesBeforeClue)
    {
        // Lights going out pass unseen when none was lit, so every miss before the clue is also said.
        SayMiss();
        return;
    }
    m_misses = 0;
    m_game.GetHints().OpenNotebookAt(HintAtSheet(0, m_sheetName));
}

void CQuestLogicObjectChapter4CircleLock::PutLightsOut()
{
    for (int index = 0; index < kLightCount; ++index)
        FadeLight(index, false);
    m_litCount = 0;
}

void CQuestLogicObjectChapter4CircleLock::FadeLight(int index, bool show) const
{
    // A lamp without its object still counts its turn.
    if (m_lights[index])
        FadeQuestObject(show, *m_lights[index], kFadeSeconds);
}

void CQuestLogicObjectChapter4CircleLock::Serialize(Engine::CArchive& archive)
{
    CQuestLogicObject::Serialize(archive);
    archive.Serialize(m_litCount, m_misses);
    if (archive.IsWriting())
        return;

    CheckIndex("lit count", m_litCount, kLightCount);
    // A miss that was still snapping when the game was saved is never reported.
    m_litCount = m_circle ? std::min(m_litCount, m_circle->GetProgress()) : 0;
    for (int index = 0; index < m_litCount; ++index)
        FadeLight(index, true);
}

bool CQuestLogicObjectChapter4CircleLock::GetHint(int priority, HintTargets& targets, bool forSkip)
{
    targets.push_back(forSkip ? HintAtWholeLock(priority) : HintAtSheet(priority, m_sheetName));
    return true;
}
