#include "game/puzzles/drawing_lock.h"

#include "engine/core/archive.h"
#include "engine/reflection/settings.h"
#include "game/chapter/logic_tasks.h"
#include "game/chapter/part_game.h"
#include "game/puzzles/quest_drawing_object.h"

namespace
{

constexpr double kFadeSeconds = 0.5;

} // namespace

void CQuestLogicObjectChapter4DrawingLock::Start(CActionObjectBlockHandler&)
{
    m_board = FindObjectOfProperty<CQuestDrawingObject>("CustomParamMain1");
    for (int index = 0; index < kSymbolCount; ++index)
    {
        m_emblems[index] = FindListedObject(index + 1);
        if (m_emblems[index])
            FadeQuestObject(false, *m_emblems[index], kFadeSeconds);
    }
    for (int index = 0; index < kSymbolCount; ++index)
    {
        m_samples[index] = FindObjectOfProperty(Engine::FormatString("CustomParam2Obj%i", index + 1));
        if (m_samples[index])
            m_samples[index]->Hide();
    }
    ShowNextSample();
}

void CQuestLogicObjectChapter4DrawingLock::ShowNextSample() const
{
    for (int index = 0; index < kSymbolCount; ++index)
    {
        const bool wanted = index == m_nextSymbol;
        if (m_samples[index] && m_samples[index]->IsVisible() != wanted)
            FadeQuestObject(wanted, *m_samples[index], kFadeSeconds);
    }
}

void CQuestLogicObjectChapter4DrawingLock::OnQuestObjectEvent(const QuestObjectEvent& event)
{
    // Without its board the lock sees no stroke, and only a skip opens it.
    const auto* stroke = dynamic_cast<const DrawingObjectEvent*>(&event);
    if (IsSolved() || !stroke || &stroke->sender != m_board)
        return;
    if (stroke->symbol != m_nextSymbol)
    {
        // A wrong sign costs nothing, but its chalk vanishes, so the lock may say so.
        SayMiss();
        return;
    }

    TakeBackMiss();
    CQuestObject* emblem = m_emblems[m_nextSymbol++];
    ShowNextSample();
    if (emblem && !emblem->IsVisible())
        FadeQuestObject(true, *emblem, kFadeSeconds);
    if (m_nextSymbol == kSymbolCount)
        SetSolved();
}

void CQuestLogicObjectChapter4DrawingLock::Serialize(Engine::CArchive& archive)
{
    CQuestLogicObject::Serialize(archive);
    archive.Serialize(m_nextSymbol);
    if (archive.IsWriting())
        return;

    CheckIndex("next symbol", m_nextSymbol, kSymbolCount);
    // Start has queued the fades of an untouched board.
    if (m_samples.front())
        m_game.GetLogicTasks().RemoveTimedTask(*m_samples.front());
    ShowNextSample();
    for (int index = 0; index < m_nextSymbol; ++index)
        if (m_emblems[index])
            FadeQuestObject(true, *m_emblems[index], kFadeSeconds);
}
