#pragma once

#include "game/objects/quest_logic_object.h"
#include "game/puzzles/quest_handle_object.h"

/// A slider has come to rest; `matched` when at its answer.
struct SliderObjectEvent : QuestObjectEvent
{
    using QuestObjectEvent::QuestObjectEvent;
};

/// A handle that slides up and down its place object's box and freezes at the right stop. Shown while the player is in
/// its room, it takes the stop nearest to the cursor; shown while the player was elsewhere, it keeps its stop or takes
/// its top one. Its picture's second frame shows at the right stop and a third, where the picture has one, at a wrong
/// stop that the player has moved it to.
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
    int FrameToShow() const;

    int32_t m_answer = 0;
    bool m_solved = false;
    bool m_hideSeen = false;
    bool m_disabledSeen = false;
    /// Let go by the player at another stop since it was placed.
    bool m_moved = false;
    /// Where the cursor was when the running drag began.
    std::optional<Engine::CVector2> m_grab;
};
