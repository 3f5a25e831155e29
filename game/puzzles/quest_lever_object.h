#pragma once

#include "game/objects/quest_logic_object.h"
#include "game/puzzles/quest_handle_object.h"

/// A lever tells its stop: on arriving there, or again after it was loaded, enabled or shown.
struct LeverObjectEvent : QuestObjectEvent
{
    LeverObjectEvent(CQuestObject& from, int32_t stop, bool hasArrived)
        : QuestObjectEvent(from), stopIndex(stop), arrived(hasArrived)
    {
    }

    int32_t stopIndex;
    bool arrived;
};

/// A handle on a straight track, which runs down from its place object's second point property to the first.
class CQuestLeverObject final : public CQuestHandleObject
{
public:
    using CQuestHandleObject::CQuestHandleObject;

    /// Throws for fewer than two stops, a level track and a first stop that the track lacks.
    void ReadBlock() override;
    void Serialize(Engine::CArchive& archive) override;
    void Update(double time, double step, bool inCurrentLocation) override;
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;

    /// The stop index, with a fraction while the handle is on its way.
    float FractionalStop() const;
    /// It takes no more input, and sparkles once.
    void LockInPlace() { m_locked = m_playEffect = true; }
    void Unlock() { m_locked = false; }

private:
    void Notify(bool arrived);
    void NoticeChanges();
    void UpdateDrag();
    void UpdateRest();
    void PlayEffectIfAsked();
    Engine::CVector2 GetTrackPoint(float y) const;
    Engine::CVector2 GetHandlePoint() const;
    Engine::CRectF GetGrabRect() const;

    Engine::CVector2 m_grabSize;
    bool m_locked = false;
    bool m_playEffect = false;
    bool m_hideSeen = false;
    bool m_disabledSeen = false;
    bool m_dragging = false;
};
