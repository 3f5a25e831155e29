#pragma once

#include "game/objects/quest_logic_object.h"

/// Opens when each of its sliders has once stood at its answer.
class CQuestLogicObjectChapter2SliderLock final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent& event) override;
    void Serialize(Engine::CArchive& archive) override;
    bool GetHint(int priority, HintTargets& targets, bool forSkip) override;

private:
    /// An entry without a quest object is null, and leaves only the skip.
    std::vector<CQuestObject*> m_remaining;
    Engine::CString m_sheetName;
};
