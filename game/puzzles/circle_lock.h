#pragma once

#include "game/objects/quest_logic_object.h"

#include <array>

class CQuestCircleObject;

/// Lights a lamp for each right turn of a circle and opens at the third. A wrong turn puts them all out, and three
/// wrong ones in a row open the notebook at the clue.
class CQuestLogicObjectChapter4CircleLock final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent& event) override;
    void Serialize(Engine::CArchive& archive) override;
    bool GetHint(int priority, HintTargets& targets, bool forSkip) override;

private:
    static constexpr int kLightCount = 3;

    void OnMatch();
    void OnMiss();
    void PutLightsOut();
    void FadeLight(int index, bool show) const;

    /// These are null where the place object has no quest object.
    CQuestCircleObject* m_circle = nullptr;
    std::array<CQuestObject*, kLightCount> m_lights{};
    int32_t m_litCount = 0;
    int32_t m_misses = 0;
    Engine::CString m_sheetName;
};
