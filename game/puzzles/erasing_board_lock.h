#pragma once

#include "game/objects/quest_logic_object.h"

class CQuestErasingObject;

/// Opens when one erasing object has been rubbed clean.
class CQuestLogicObjectErasingBoard final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent& event) override;
    bool GetHint(int priority, HintTargets& targets, bool forSkip) override;

private:
    /// Null when the place object has no quest object: such a board is only ever opened by a skip.
    CQuestErasingObject* m_board = nullptr;
};
