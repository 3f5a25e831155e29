#pragma once

#include "game/objects/quest_logic_object.h"

#include <array>

class CQuestLeverObject;

/// Two dials, each turned one way by one lever and back by another. A pair that shows its number locks in place.
class CQuestLogicObjectChapter5LeverLock final : public CQuestLogicObject
{
public:
    static constexpr size_t kPairs = 2;

    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent& event) override;
    void Serialize(Engine::CArchive& archive) override;
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;
    bool GetHint(int priority, HintTargets& targets, bool forSkip) override;
    bool IsSolvedBySkip() const override { return false; }
    bool IsSolvedBySkipButton() const override { return true; }

    /// The number that a dial shows; 4 is straight up, and the numbers lie an eighth of a turn apart.
    float GetNeedleValue(size_t pair) const;

private:
    static constexpr size_t kLevers = 2 * kPairs;
    static constexpr int32_t kNotReported = -1;

    bool IsAnswered(size_t pair) const;
    void LockPair(size_t pair);
    void UnlockPair(size_t pair);
    float GetNeedleAngle(size_t pair) const;
    void DrawNeedle(size_t pair, float alpha) const;

    /// These are null where the place object has no quest object.
    std::array<CQuestLeverObject*, kLevers> m_levers{};
    std::array<CQuestObject*, kPairs> m_dials{};
    std::array<int32_t, kLevers> m_settings{kNotReported, kNotReported, kNotReported, kNotReported};
    /// The pair has been locked since it last reached its answer.
    std::array<bool, kPairs> m_celebrated{};
    Engine::CString m_sheetName;
};
