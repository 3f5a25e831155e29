#include "game/minigames/garden_item.h"

#include "engine/geometry/angle.h"
#include "engine/geometry/random.h"
#include "sdk/place/place_sprite_node.h"

#include <numbers>

using namespace Engine;

namespace
{

// Seconds.
constexpr double kCollectionTime = 1;
constexpr float kEscapeTime = 1;
constexpr float kLongestRest = 2;
// A butterfly that the panel asks for rests long enough to be seen at rest, then reached and clicked by a player who
// looks first and moves second. Seen at any moment of its rest, it is still there for a click made one second later
// nearly every time, and for one two seconds later five times in six. Rests of three to six seconds left one of the
// slower clicks in four to find it flown.
constexpr float kShortestWantedRest = 5;
constexpr float kLongestWantedRest = 8;
constexpr float kShortestFlight = 2;
constexpr float kLongestFlight = 5;
constexpr float kWingsClosing = 0.15f;

/// Seen from above, a resting butterfly's raised wings are a narrow sliver of the open ones.
constexpr float kClosedWings = 0.3f;
// A hit test divides by the spread, so folded wings must keep some breadth.
static_assert(kClosedWings > 0);

float DrawWantedRest()
{
    return CRandom::Instance().NextRange(kShortestWantedRest, kLongestWantedRest);
}

} // namespace

size_t DrawGardenIndex(size_t count)
{
    return count > 1 ? CRandom::Instance().Next() % count : 0;
}

CGardenObject::CGardenObject(CPlaceObjectNode& object, int group)
    : m_object(object), m_group(group), m_shape(object), m_bounds(object.GetBounds()), m_position(object.GetCenter()),
      m_previousPosition(m_position)
{
}

const CPlaceSpriteNode* CGardenObject::FindPicture() const
{
    if (m_bounds.IsEmpty() || !m_object.IsSprite() || !m_object.AsSpriteObject().GetDrawParams())
        return nullptr;
    return &m_object.AsSpriteObject();
}

bool CGardenObject::HitTest(CVector2 point) const
{
    if (m_bounds.IsEmpty())
        return false;
    if (!m_shape.HasOutline())
        return m_bounds.Contains(point);
    // The outline is where the place has the item; a butterfly takes it along, turned and as wide as it is drawn.
    CVector2 fromMiddle = (point - m_position).Rotated(-m_rotation);
    fromMiddle.x /= GetWingSpread();
    const CVector2 onOutline = m_object.GetCenter() + fromMiddle;
    return m_shape.GetOutline().ContainsPoint(onOutline);
}

void CGardenObject::SetPosition(CVector2 position)
{
    m_previousPosition = std::exchange(m_position, position);
    m_bounds.Offset(position - m_bounds.Center());
}

void CGardenObject::Update(const GardenGrounds& grounds)
{
    if (!m_collected || m_done)
        return;
    if (!m_progressTween)
    {
        m_progressTween = MakeTween(grounds.timeline, 0, 1, 0, kCollectionTime, 1, 1);
        m_turnTween = MakeTween(grounds.timeline, m_rotation, Geometry::kTwoPi, 0, kCollectionTime, 1, 1);
    }

    const CMatrix23 placement = grounds.flightPath.GetPlacementTransform(grounds.panelPoint, m_previousPosition);
    m_position = placement.TransformPoint(grounds.flightPath.GetPointAtDistance(m_progressTween->GetValue()).XY());
    m_rotation = m_turnTween->GetValue();
    m_done = m_progressTween->IsFinished();
    if (m_done)
    {
        m_progressTween.Reset();
        m_turnTween.Reset();
    }
}

CGardenButterfly::CGardenButterfly(CPlaceObjectNode& object, int group, const GardenGrounds& grounds)
    : CGardenObject(object, group),
      m_reach(std::min(object.GetBounds().Width(), object.GetBounds().Height()) * std::numbers::sqrt2_v<float> / 2)
{
    PickNextTarget(grounds);
}

CVector2 CGardenButterfly::KeepInside(const GardenGrounds& grounds, CVector2 point) const
{
    const CRectF& roam = grounds.roam;
    if (roam.IsEmpty())
        return point;
    const auto keep = [&](float value, float low, float high) {
        return low + m_reach <= high - m_reach ? std::clamp(value, low + m_reach, high - m_reach) : (low + high) / 2;
    };
    return {keep(point.x, roam.left, roam.right), keep(point.y, roam.top, roam.bottom)};
}

void CGardenButterfly::PickNextTarget(const GardenGrounds& grounds)
{
    m_target = grounds.perches[DrawGardenIndex(grounds.perches.size())];
    m_start = GetPosition();
    m_startAngle = m_rotation;
    m_flight.Reset();
}

void CGardenButterfly::Scare(const GardenGrounds& grounds)
{
    PickNextTarget(grounds);
    StartFlight(grounds, 0, kEscapeTime, 0);
}

void CGardenButterfly::StartFlight(const GardenGrounds& grounds, float delay, float duration, float easeIn)
{
    m_flight = MakeTween(grounds.timeline, 0, 1, delay, duration, easeIn, 1);
    m_rest = delay;
}

void CGardenButterfly::RestOnAsWanted(const GardenGrounds& grounds)
{
    const auto rested = static_cast<float>(m_flight->GetCurrentTime() - (m_flight->GetStartTime() - m_rest));
    const auto flightTime = static_cast<float>(m_flight->GetDuration());
    StartFlight(grounds, DrawWantedRest(), flightTime, 1);
    // Counted from its landing, so that the wings, which fold just after it, stay folded.
    m_rest += rested;
    m_restsAsWanted = true;
}

float CGardenButterfly::GetWingSpread() const
{
    if (IsCollected() || !m_flight || m_flight->HasStarted())
        return 1;
    const auto untilTakeOff = static_cast<float>(m_flight->GetStartTime() - m_flight->GetCurrentTime());
    const float closing = std::min({m_rest - untilTakeOff, untilTakeOff, m_rest / 2}) / kWingsClosing;
    return std::lerp(1.0f, kClosedWings, std::clamp(closing, 0.0f, 1.0f));
}

void CGardenButterfly::Update(const GardenGrounds& grounds)
{
    if (IsCollected())
        return CGardenObject::Update(grounds);
    const bool wanted = GetGroup() == grounds.wantedGroup;
    if (!m_flight)
    {
        const float rest = wanted ? DrawWantedRest() : CRandom::Instance().NextRange(0, kLongestRest);
        StartFlight(grounds, rest, CRandom::Instance().NextRange(kShortestFlight, kLongestFlight), 1);
        m_restsAsWanted = wanted;
    }
    else if (wanted && !m_restsAsWanted && !m_flight->HasStarted())
    {
        RestOnAsWanted(grounds);
    }

    // It sets off the way it faces, and comes round to the target as it goes.
    const float progress = m_flight->GetValue();
    const CVector2 way = m_target - m_start;
    const float oldShare = (1 - progress) * (1 - progress) * (1 - progress);
    m_rotation = (std::atan2(way.y, way.x) + Geometry::kHalfPi) * (1 - oldShare) + m_startAngle * oldShare;
    SetPosition(KeepInside(grounds, m_start + CVector2(std::sin(m_rotation), -std::cos(m_rotation)) *
                                                  (progress * way.Length())));
    if (m_flight->IsFinished())
        PickNextTarget(grounds);
}
