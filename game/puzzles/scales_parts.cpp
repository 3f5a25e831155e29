#include "game/puzzles/scales_parts.h"

#include "engine/core/exception.h"
#include "engine/graphics/draw_list.h"
#include "game/puzzles/object_image.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

#include <algorithm>
#include <vector>

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

constexpr float kMassPerRadian = 100;
constexpr double kTiltSeconds = 1;
/// How long after a swing ends a plate still takes a click where it hung before: a player who aimed at it clicks
/// within about this long of its move.
constexpr double kFormerReachSeconds = 0.5;
/// From the bottom of a plate up to where things stand on it, in pixels.
constexpr float kPlateDepth = 25;
constexpr int kShadowFrame = 1;
// A weight in the hand looks lifted, as a shard of the mirror does: its own outline, dark, a little down and to the
// right, and a glow over the metal.
constexpr CVector2 kHeldShadowOffset(6, 8);
constexpr float kHeldShadowAlpha = 0.47f;
constexpr float kHeldGlow = 0.3f;
// A weight let go off the plates is back on the table at once; so that the player sees where it went, and that the
// click was taken, its picture slides there from where it was let go, slowing as it lands.
constexpr double kSlideHomeSeconds = 0.4;

void DrawAtOnce(CDrawList& list, DrawItem item, float alpha)
{
    list.Draw(item.Colored(PackedWhiteWithAlpha(alpha)).Smooth());
    list.FlushIfAny();
}

CRect Truncated(CVector2 topLeft, CVector2 bottomRight)
{
    return {FloatToInt(topLeft.x), FloatToInt(topLeft.y), FloatToInt(bottomRight.x), FloatToInt(bottomRight.y)};
}

} // namespace

CScalesPart::CScalesPart(CPlaceObjectNode& node)
    : m_node(&node), m_twin(node.GetPlaceFile().GetLayer("bg").FindObject(node.GetName()))
{
    const CVector3& position = node.GetTransform().position;
    m_position = CPoint::FromVector2({position.x, position.y}).ToVector2();
    if (m_twin)
        m_twin->SetAlpha(0);
}

CPoint CScalesPart::GetSize() const
{
    return m_node->GetPixelRect().Size();
}

CVector2 CScalesPart::GetHalfSize() const
{
    return CPoint(GetSize().x / 2, GetSize().y / 2).ToVector2();
}

CRect CScalesPart::GetRectAt(CVector2 position) const
{
    return Truncated(position - GetHalfSize(), position + GetHalfSize());
}

void CScalesPart::MoveTo(CVector2 position)
{
    m_position = position;
    if (m_twin)
        m_twin->GetTransform().position = CVector3(position);
}

void CScalesPart::ShowTwin() const
{
    if (m_twin)
        m_twin->SetAlpha(1);
}

void CScalesPart::Draw(float alpha, CDrawList& list) const
{
    const CDrawParams* sprite = FindImage(*m_node);
    if (!sprite)
        return;
    const PlaceSDK::CTransformRecord& box = m_node->GetTransform();
    const CVector2 scale(box.GetScaledWidth() / float(std::max(sprite->GetFrameWidth(), 1)),
                         box.GetScaledHeight() / float(std::max(sprite->GetFrameHeight(), 1)));
    DrawAtOnce(list, sprite->At(m_position).Centered().Rotated(m_angle).Scaled(scale), alpha);
}

CScalesWeight::CScalesWeight(CPlaceObjectNode& node, int mass, bool movable)
    : CScalesPart(node), m_mass(mass), m_movable(movable), m_home(m_position - GetHalfSize())
{
    m_position = m_home;
}

CRect CScalesWeight::GetRectOfSize(CVector2 corner, CVector2 size) const
{
    return Truncated(corner, corner + size);
}

CRect CScalesWeight::GetRect() const
{
    return GetRectOfSize(m_position, GetHalfSize());
}

bool CScalesWeight::HitTest(CVector2 point) const
{
    const CPoint at(FloatToInt(point.x), FloatToInt(point.y));
    const auto shows = [&](float slide) {
        return PointInRect(GetRectOfSize(GetPositionAt(slide), GetSize().ToVector2()), at);
    };
    return m_movable && (shows(m_shownSlide) || shows(m_slide));
}

void CScalesWeight::Lift(CVector2 point)
{
    if (!m_slideFrom)
        return;
    const CVector2 shown = GetPositionAt(m_shownSlide);
    const CPoint at(FloatToInt(point.x), FloatToInt(point.y));
    MoveTo(PointInRect(GetRectOfSize(shown, GetSize().ToVector2()), at) ? shown : GetDrawnPosition());
}

void CScalesWeight::MoveTo(CVector2 position)
{
    m_slideFrom.reset();
    CScalesPart::MoveTo(position);
}

void CScalesWeight::SlideHome()
{
    const CVector2 from = m_position;
    GoHome();
    if (from != m_home)
        m_slideFrom = from;
    m_slide = 0;
    m_shownSlide = 0;
}

CVector2 CScalesWeight::GetPositionAt(float slide) const
{
    if (!m_slideFrom)
        return m_position;
    const float left = 1 - slide;
    return m_position + (*m_slideFrom - m_position) * (left * left);
}

void CScalesWeight::Step(double step, bool firstOfFrame)
{
    if (!m_slideFrom)
        return;
    // Until the first step of a frame, the picture on the screen is the one that the last frame drew; a press read
    // in this frame was made at it.
    if (firstOfFrame)
        m_shownSlide = m_slide;
    if (m_shownSlide >= 1)
        m_slideFrom.reset();
    else
        m_slide = std::min(1.0f, m_slide + static_cast<float>(step / kSlideHomeSeconds));
}

void CScalesWeight::Draw(float alpha, CDrawList& list) const
{
    if (const CDrawParams* sprite = FindImage(*m_node))
        DrawAtOnce(list, sprite->At(GetDrawnPosition()), alpha);
}

void CScalesWeight::DrawHeld(float alpha, CDrawList& list) const
{
    const CDrawParams* sprite = FindImage(*m_node);
    if (!sprite)
        return;
    list.Draw(sprite->At(m_position + kHeldShadowOffset)
                  .Colored(WithAlpha(kPackedBlack, ChannelToByte(alpha * kHeldShadowAlpha)))
                  .Smooth());
    list.Draw(sprite->At(m_position).Colored(PackedWhiteWithAlpha(alpha)).Smooth());
    list.Draw(sprite->At(m_position)
                  .Colored(PackedWhiteWithAlpha(alpha * kHeldGlow))
                  .WithFlags(DrawFlag::Smooth | DrawFlag::AddAlpha));
    list.FlushIfAny();
}

void CScalesWeight::DrawShadow(float alpha, CDrawList& list) const
{
    const CDrawParams* sprite = FindImage(*m_node);
    if (!sprite || sprite->GetFrameCount() <= kShadowFrame)
        return;
    const CVector2 corner = GetDrawnPosition() + (GetSize() - sprite->GetFrameSize(kShadowFrame)).ToVector2();
    DrawAtOnce(list, sprite->At(corner).WithFrame(kShadowFrame), alpha);
}

int CScalesPlate::GetMass() const
{
    int64_t mass = 0;
    for (const CScalesWeight* weight : weights)
        mass += weight->GetMass();
    return static_cast<int>(mass);
}

float CScalesPlate::GetTopFor(const CScalesWeight& weight) const
{
    return m_position.y + GetHalfSize().y - kPlateDepth - float(weight.GetSize().y);
}

void CScalesPlate::Carry(CVector2 position)
{
    for (CScalesWeight* weight : weights)
        weight->MoveTo(weight->GetPosition() + (position - m_position));
    MoveTo(position);
}

CScalesBalance::CScalesBalance(CPlaceObjectNode& beam, std::array<CScalesPlate, 2> newPlates,
                               std::array<CScalesPart, 2> newBacks, CTimeNode& timeline)
    : CScalesPart(beam), plates(std::move(newPlates)), backs(newBacks), m_timeline(&timeline)
{
    if (beam.GetPointPropertyCount() < std::ssize(m_ends))
        throw CException("Количество control points должно быть не менее 2 в %s", beam.GetName());
    m_ends = {beam.GetPixelPointProperty(0).ToVector2(), beam.GetPixelPointProperty(1).ToVector2()};
}

void CScalesBalance::Attach(CScalesWeight& weight, CScalesPlate& plate)
{
    weight.plate = &plate;
    plate.weights.push_back(&weight);
    Retilt();
}

void CScalesBalance::Detach(CScalesWeight& weight)
{
    if (CScalesPlate* plate = std::exchange(weight.plate, nullptr))
    {
        std::erase(plate->weights, &weight);
        if (weight.GetMass() != 0)
            Retilt();
    }
}

void CScalesBalance::Retilt()
{
    const float target = (float(plates[0].GetMass()) - float(plates[1].GetMass())) / kMassPerRadian;
    m_tilt = MakeTween(m_timeline, m_angle, target, 0, kTiltSeconds, 0, 1);
}

void CScalesBalance::Update()
{
    if (m_tilt)
    {
        m_angle = m_tilt->GetValue();
        if (m_twin)
            m_twin->GetTransform().angle = m_angle;
        if (m_tilt->GetCurrentTime() > m_tilt->GetEndTime() + kFormerReachSeconds)
            m_tilt.Reset();
    }

    const float drop = float(backs[1].GetSize().y);
    for (size_t side = 0; side < m_ends.size(); ++side)
    {
        const CVector2 end = m_position + (m_ends[side] - m_position).Rotated(m_angle);
        plates[side].Carry(GetPlatePosition(side, m_angle));
        backs[side].MoveTo({end.x, end.y + drop * 0.5f});
    }
}

CVector2 CScalesBalance::GetPlatePosition(size_t side, float angle) const
{
    const CVector2 end = m_position + (m_ends[side] - m_position).Rotated(angle);
    return {end.x, end.y + float(backs[1].GetSize().y) - float(plates[side].GetSize().y) * 0.5f};
}

CRect CScalesBalance::GetReach(const CScalesPlate& plate) const
{
    const size_t side = &plate == &plates[0] ? 0 : 1;
    std::vector<float> angles{m_angle, m_drawnAngle};
    if (m_tilt)
    {
        angles.push_back(m_tilt->GetFrom());
        angles.push_back(m_tilt->GetTo());
        // An end swings furthest out as it passes level.
        if ((m_tilt->GetFrom() < 0) != (m_tilt->GetTo() < 0))
            angles.push_back(0);
    }
    CRect reach;
    for (const float angle : angles)
        reach.Include(plate.GetRectAt(GetPlatePosition(side, angle)));
    return reach;
}
