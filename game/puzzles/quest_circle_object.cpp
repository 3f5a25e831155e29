#include "game/puzzles/quest_circle_object.h"

#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/geometry/angle.h"
#include "engine/input/mouse.h"
#include "engine/reflection/settings.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/part_game.h"
#include "game/chapter/step_state.h"
#include "game/common/game_services.h"
#include "sdk/place/place_object_node.h"
#include "sdk/place/setting_references.h"

#include <cmath>

using namespace Engine;
using Engine::Geometry::kTwoPi;

namespace
{

constexpr float kOutlineTolerance = 2.0f;
/// A snap over a wider gap is taken to cross the end of the turn.
constexpr float kWidestDirectGap = 1.0f;
constexpr double kSnapSecondsPerRadian = 0.8;
constexpr float kZeroAngleReach = 0.05f;
/// In screen units, as far as a hand trembles in a click; a zoomed picture starts its drag at the same reach. Near the
/// centre a pixel is a wide angle, and a click that turned by it would be a turn to whichever hour it reached.
constexpr float kClickReach = 4.0f;

float IntoOneTurn(float angle)
{
    // Far from the turn a step of one turn is lost in the float's rounding.
    angle = std::fmod(angle, kTwoPi);
    while (angle < 0)
        angle += kTwoPi;
    while (angle > kTwoPi)
        angle -= kTwoPi;
    return angle;
}

float AngleOf(const CVector2& direction)
{
    return std::atan2(direction.y, direction.x);
}

} // namespace

void CQuestCircleObject::ReadBlock()
{
    const CPlaceObjectNode& node = GetPlaceObject();
    m_center = node.GetBounds().Center();
    m_radius = node.GetBounds().Width() * 0.5f;
    m_outline = node.GetWorldSpline().Flatten(kOutlineTolerance);

    const CSettings& properties = GetBlockProperties();
    const auto forEachNumbered = [&](const char* stem, int first, const auto& read) {
        for (int number = first; properties.Has(FormatString("%s%i", stem, number)); ++number)
            read(FormatString("%s%i", stem, number));
    };
    m_extraObjects.clear();
    forEachNumbered("PlaceObject", 2, [&](const CString& key) {
        m_extraObjects.push_back(&*GetPlaceObjectFromSetting(key, properties, *m_game.GetResources().placeHolder));
    });

    m_hourCount = properties.GetInt("CircleNumHours");
    // Every hour's angle is a share of the turn by the count.
    if (m_hourCount == 0)
        throw CException("Block '%s' cannot have %d hours", GetBlockName(), m_hourCount);
    m_answers.clear();
    forEachNumbered("CircleAnswer", 1, [&](const CString& key) { m_answers.push_back(properties.GetInt(key)); });

    RestAt(properties.GetInt("StartHour"));
    m_progress = 0;
    StartSnap(node.GetTransform().angle, m_angle);
    m_snapAfterRelease = false;
}

void CQuestCircleObject::Serialize(CArchive& archive)
{
    CQuestObject::Serialize(archive);
    archive.Serialize(m_hour, m_progress, m_matched);
    if (archive.IsWriting())
        return;

    // The lock lights as many lamps as the answers met; past the answers a turn compares none.
    if (m_progress < 0)
        throw CException("Block '%s' cannot have met %d answers", GetBlockName(), m_progress);
    RestAt(m_hour);
    SetAngle(m_angle);
    m_snap = nullptr;
    m_stateJustLoaded = true;
}

void CQuestCircleObject::RestAt(int32_t hour)
{
    m_hour = hour;
    m_angle = GetAngleOfHour(hour);
}

float CQuestCircleObject::GetAngleOfHour(int32_t hour) const
{
    return hour == m_hourCount ? kTwoPi : static_cast<float>(hour) * kTwoPi / static_cast<float>(m_hourCount);
}

int32_t CQuestCircleObject::FindNearestHour(float angle) const
{
    int32_t nearest = 0;
    // Counted wide, so that the largest hour count cannot wrap the loop.
    for (int64_t wide = 1; wide <= m_hourCount; ++wide)
    {
        const auto hour = static_cast<int32_t>(wide);
        if (std::abs(GetAngleOfHour(hour) - angle) < std::abs(GetAngleOfHour(nearest) - angle))
            nearest = hour;
    }
    return nearest % m_hourCount;
}

void CQuestCircleObject::SetAngle(float angle) const
{
    GetPlaceObject().GetTransform().angle = angle;
    for (const CPlaceObjectNode* extra : m_extraObjects)
        extra->GetTransform().angle = angle;
}

void CQuestCircleObject::StartSnap(float from, float to)
{
    if (std::abs(from - to) > kWidestDirectGap)
        (from < to ? from : to) += kTwoPi;
    m_snap = MakeTween({}, from, to, 0, std::abs(from - to) * kSnapSecondsPerRadian, 1, 1);
    m_snap->SetRelativeClock(true);
}

void CQuestCircleObject::Report()
{
    NotifyLocationLogicObject(m_game, CircleObjectEvent(*this, std::exchange(m_matched, false)));
}

void CQuestCircleObject::Update(double time, double step, bool inCurrentLocation)
{
    CQuestObject::Update(time, step, inCurrentLocation);
    // A turn that was still snapping when the game was saved has yet to be reported.
    if (inCurrentLocation && std::exchange(m_stateJustLoaded, false) && m_matched)
        Report();

    if (!inCurrentLocation || (!enabled && !m_snap))
        idle = true;
    else if (m_snap)
        UpdateSnap(time, step);
    else if (m_grabAngle)
        UpdateDrag();
    else
        UpdateRest();
}

void CQuestCircleObject::UpdateSnap(double time, double step)
{
    m_snap->Update(time, step);
    SetAngle(m_snap->GetValue());
    if (!m_snap->IsFinished())
        return;
    m_snap = nullptr;
    if (std::exchange(m_snapAfterRelease, false))
        Report();
}

void CQuestCircleObject::UpdateRest()
{
    const CVector2 cursor = GetCursorFromCenter();
    if (cursor.Length() >= m_radius || !m_outline.ContainsPoint(m_center + cursor.Rotated(-m_angle)))
        return;
    m_game.GetStepState().cursorKind = CursorKind::Finger;
    if (!m_game.GetStepState().EmptyHandedPress())
        return;
    m_grabAngle = AngleOf(cursor);
    m_pressPoint = GetPointer();
}

void CQuestCircleObject::UpdateDrag()
{
    m_game.GetStepState().cursorKind = CursorKind::Finger;
    const bool held = m_game.GetApplication().GetMouse().IsButtonDown(MouseButton::Left);
    if (m_pressPoint && CVector2::Distance(GetPointer(), *m_pressPoint) < kClickReach)
    {
        // A click: the disc has not turned, so letting go is no try, not even a miss.
        if (!held)
            m_grabAngle.reset();
        return;
    }
    m_pressPoint.reset();

    const float angle = AngleOf(GetCursorFromCenter()) - *m_grabAngle + m_angle;
    SetAngle(angle);
    if (!held)
        Release(angle);
}

void CQuestCircleObject::Release(float angle)
{
    const int32_t hourBefore = m_hour;
    RestAt(FindNearestHour(IntoOneTurn(angle)));
    StartSnap(angle, m_angle);
    m_snapAfterRelease = true;
    m_game.GetResources().chapterSounds->PlayFX("temple_safe");
    CountTurn(hourBefore);

    if (IntoOneTurn(angle) < kZeroAngleReach)
        m_angle = 0;
    m_grabAngle.reset();
}

void CQuestCircleObject::CountTurn(int32_t hourBefore)
{
    // A drag let go at the hour it began from is reported as a miss, on which the lock starts over.
    if (m_hour == hourBefore)
        m_progress = 0;
    if (m_hour == hourBefore || !IsVisible())
        return;

    m_matched = m_progress < std::ssize(m_answers) && m_hour == m_answers[m_progress];
    m_progress = m_matched ? m_progress + 1 : 0;
    // A circle without answers only ever misses, and so stays in play.
    if (m_matched && m_progress == std::ssize(m_answers))
        enabled = false;
}

CVector2 CQuestCircleObject::GetCursorFromCenter() const
{
    return m_game.GetView().GetLocation().FromScreen(GetPointer()) - m_center;
}

CVector2 CQuestCircleObject::GetPointer() const
{
    return m_game.GetApplication().GetMouse().GetPosition().ToVector2();
}
