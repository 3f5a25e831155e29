#pragma once

#include "game/objects/quest_logic_object.h"

class CQuestMirrorObject;

/// Light passes along a chain of mirrors as far as they stand right. The last one opens the lock.
class CQuestLogicObjectChapter3Mirrors final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent& event) override;
    bool GetHint(int priority, HintTargets& targets, bool forSkip) override;

private:
    std::vector<CQuestMirrorObject*> m_mirrors;
};
