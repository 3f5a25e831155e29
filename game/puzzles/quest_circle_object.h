#pragma once

#include "game/common/timeline.h"
#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"

/// A circle has come to rest; `matched` when the turn met its next answer.
struct CircleObjectEvent : QuestObjectEvent
{
    using QuestObjectEvent::QuestObjectEvent;
};

/// A disc that is dragged round and snaps to one of its hours; a click on it, which carries the pointer no distance to
/// speak of, turns it not at all and is no try. It disables itself once it has been left at each of its answers in
/// turn. Angles are in radians.
class CQuestCircleObject final : public CQuestObject
{
public:
    using CQuestObject::CQuestObject;

    /// Set while the disc is out of play. The lock clears it, to tell one run of attempts from the next.
    bool idle = false;

    /// How many answers in a row have been met.
    int32_t GetProgress() const { return m_progress; }

    void ReadBlock() override;
    void Serialize(Engine::CArchive& archive) override;
    void Update(double time, double step, bool inCurrentLocation) override;
    void OnClick(double, double) override {}
    bool AnswersClickWith(const CQuestObject&) const override { return false; }
    bool ShowsHoverCursor() const override { return false; }

private:
    void RestAt(int32_t hour);
    int32_t FindNearestHour(float angle) const;
    float GetAngleOfHour(int32_t hour) const;
    void SetAngle(float angle) const;
    void StartSnap(float from, float to);
    void Report();

    void UpdateSnap(double time, double step);
    void UpdateRest();
    void UpdateDrag();
    void Release(float angle);
    void CountTurn(int32_t hourBefore);
    Engine::CVector2 GetCursorFromCenter() const;
    Engine::CVector2 GetPointer() const;

    /// They turn along with the place object.
    std::vector<CPlaceObjectNode*> m_extraObjects;
    Engine::CVector2 m_center;
    float m_radius = 0;
    /// As the place file has it, before any turn.
    Engine::CPolygon m_outline;
    int32_t m_hourCount = 5;
    std::vector<int32_t> m_answers;

    int32_t m_hour = 0;
    float m_angle = 0;
    int32_t m_progress = 0;
    /// Of the last turn, until it has been reported.
    bool m_matched = false;
    /// The running snap follows a release. The first one only brings the disc to its start hour, which is no turn:
    /// the lock may begin while it runs, when the disc is set on in the step that enters its location.
    bool m_snapAfterRelease = false;
    /// The cursor's angle when the running drag began.
    std::optional<float> m_grabAngle;
    /// Where on the screen the running drag began, until the pointer has gone far enough from there to turn the disc.
    std::optional<Engine::CVector2> m_pressPoint;
    TweenRef m_snap;
};
