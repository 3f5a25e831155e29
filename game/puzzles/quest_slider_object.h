#pragma once

#include "game/objects/quest_logic_object.h"
#include "game/puzzles/quest_handle_object.h"

/// A slider has come to rest; `matched` when at its answer.
struct SliderObjectEvent : QuestObjectEvent
{
    using QuestObjectEvent::QuestObjectEvent;
};

/// A handle that slides up and down its place object's box and freezes at the right stop. It gets its first stop, the
/// one nearest to the cursor, when it is shown.
class CQuestSliderObject final : public CQuestHandleObject
{
public:
    using CQuestHandleObject::CQuestHandleObject;

    void ReadBlock() override;
    void Update(double time, double step, bool inCurrentLocation) override;
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;

private:
    void Notify();
    void NoticeChanges();
    void UpdateDrag();
    void UpdateRest();
    float GetHandleY() const;

    int32_t m_answer = 0;
    bool m_solved = false;
    bool m_hideSeen = false;
    bool m_disabledSeen = false;
    /// Where the cursor was when the running drag began.
    std::optional<Engine::CVector2> m_grab;
};
