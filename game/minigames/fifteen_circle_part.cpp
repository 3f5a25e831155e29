#include "game/minigames/fifteen_circle_part.h"

#include "engine/core/color.h"
#include "engine/core/float_to_int.h"
#include "engine/geometry/angle.h"
#include "engine/geometry/curves.h"
#include "engine/graphics/draw_list.h"

#include <algorithm>

using namespace Engine;
using namespace Engine::Geometry;

namespace
{

constexpr double kSpinTime = 2.0;
/// Of a ring let go unturned near its mark on its way clear of it: quick, and slow enough to be seen going.
constexpr double kSettleTime = 0.25;
/// How far, in pixels, the pointer may stray from where it pressed a ring and still be a hand held still: a hand
/// twitches by a pixel or two during a press, which turns the ring with it, yet the player meant no turn.
constexpr float kHeldStillTravel = 4;
/// A ring glows in the green of a fit, as a shard's mark does: in reach of its home in the hand, and brighter as a
/// release holds it. A white glow was all but lost on the cream ring of hours, which is nearly white already. The tint
/// takes red and blue out of the cream; a light added over a ring is the ring's own colour in the light's, and the deep
/// blue and violet have so little green that it is added twice.
constexpr uint32_t kGlowTint = PackRGBA(90, 255, 115, 255);
constexpr uint32_t kGlowLight = PackRGBA(40, 255, 64, 255);
constexpr int kGlowLights = 2;
/// The glow of a ring in the hand that a release would hold, as a share of the flash that answers the release: plain,
/// and short of that flash.
constexpr float kInReachGlow = 0.7f;
/// The glow that stays on a ring once it is held at its home, after the flash: a ring that takes no more drags shows
/// that it is done, and the rings still to turn stand out plain beside it.
constexpr float kHeldGlow = 0.2f;
/// How far off its home a ring may be let go, as a share of the reach that holds it, and still be a near miss that
/// answers: past that, a let-go is a turn like any other, made on the way to the mark.
constexpr float kNearMissReach = 2;

bool ReadSwitch(const CPlaceObjectNode& object, std::string_view name)
{
    return !object.HasProperty(name) || object.GetBoolProperty(name);
}

/// White at 0, the glow's tint at 1.
uint32_t GlowTint(float level)
{
    const auto channel = [&](uint8_t tint) {
        return FloatToInt<uint8_t>(255 - (255 - static_cast<float>(tint)) * level);
    };
    return PackRGBA(channel(RedOf(kGlowTint)), channel(GreenOf(kGlowTint)), channel(BlueOf(kGlowTint)), 255);
}

float ScaleAt(float grown)
{
    return CFifteenCirclePart::kSmallScale * (1 + EaseInOutQuad(grown));
}

} // namespace

CFifteenCirclePart::CFifteenCirclePart(CPlaceObjectNode& object, float placementRange)
    : m_object(&object), m_placementRange(placementRange), m_center(object.GetCenter()),
      m_turns(ReadSwitch(object, "Rotate")), m_fixed(!m_turns), m_moves(ReadSwitch(object, "Move") || m_turns)
{
}

void CFifteenCirclePart::StartSpin(CVector2 center, float targetAngle)
{
    m_center = center;
    m_spinTarget = targetAngle;
}

void CFifteenCirclePart::Update(const CRefPointer<CTimeNode>& timeline, double step, bool grows)
{
    m_flash.Step(timeline);
    if (m_settleTo && !m_fixed)
    {
        if (!m_settleTween)
            m_settleTween = MakeTween(timeline, m_angle, *m_settleTo, 0, kSettleTime, 0, 1);
        m_angle = m_settleTween->GetValue();
        if (m_settleTween->IsFinished())
        {
            m_settleTo.reset();
            m_settleTween.Reset();
        }
    }
    // Timed by its own steps, not by the spin: while a ring is in hand the dial keeps the size at which it was taken,
    // so that the band under the pointer stays under it, and it comes up the rest of the way once that ring is let go.
    // The size drawn is a step behind the growth, so the size held is the one drawn when the press came, not the next.
    if (grows && (m_spinTarget || m_grown > 0) && m_scale < ScaleAt(1) && !m_withdrawnFrom)
    {
        m_scale = ScaleAt(m_grown);
        m_grown = std::min(1.0f, m_grown + static_cast<float>(step / kSpinTime));
    }
    if (!m_spinTarget)
        return;
    if (!m_spinTween)
        m_spinTween = MakeTween(timeline, m_angle, *m_spinTarget, 0, kSpinTime, 0, 1);
    if (!m_fixed && !m_outOfSpin)
        m_angle = m_spinTween->GetValue();
    if (m_spinTween->IsFinished())
    {
        m_spinTarget.reset();
        m_spinTween.Reset();
    }
}

bool CFifteenCirclePart::HitTest(CVector2 point) const
{
    // The rings come up together, so a press takes the ring that it lands on in the picture, and keeps it as they grow.
    const float grown = m_scale / ScaleAt(1);
    const float distance = (point - m_center).Length();
    return distance <= GetOuterRadius() * grown &&
           (m_ringWidth == 0 || distance >= (GetOuterRadius() - m_ringWidth) * grown);
}

void CFifteenCirclePart::DragTo(CVector2 cursor)
{
    const float cursorAngle = std::atan2(cursor.y - m_center.y, cursor.x - m_center.x);
    const std::optional<float> last = std::exchange(m_lastCursorAngle, cursorAngle);
    if (!last)
    {
        m_takenFromSpin = IsTurnedBySpin();
        m_pressedAt = cursor;
    }
    m_settleTo.reset();
    m_settleTween.Reset();
    // A press alone, or a pointer held still, turns nothing: a ring taken as it passes its mark is not brought home.
    const bool turns = last && cursorAngle != *last;
    SetAngle(turns ? m_angle + (cursorAngle - *last) : m_angle);
    // Nor does a twitch of the hand carry one taken from its spin, though the ring follows that too; once the dial is
    // up, a nudge of a pixel or two is how a player lays a ring on its mark.
    const bool carries = turns && (!m_takenFromSpin || (cursor - m_pressedAt).Length() > kHeldStillTravel);
    m_carried |= carries;
    m_outOfSpin = true;
    for (CFifteenCirclePart* part : m_linked)
    {
        part->m_carried |= carries;
        part->m_outOfSpin = true;
    }
}

void CFifteenCirclePart::EndDrag()
{
    // Held where the press caught it as it spun, it could stand on its mark unheld, or a few degrees off it, and look
    // all but done. Nearer than a spin ever leaves it, it goes on to that least distance, the way that it stands from
    // the mark; anywhere else it rests where it is let go.
    if (std::exchange(m_takenFromSpin, false) && !m_carried && !m_fixed)
        if (const float offMark = std::remainder(m_angle, kTwoPi); std::abs(offMark) < kSpinClearOfMark)
            m_settleTo = m_angle - offMark + std::copysign(kSpinClearOfMark, offMark);
    m_lastCursorAngle.reset();
    m_carried = false;
    for (CFifteenCirclePart* part : m_linked)
        part->m_carried = false;
}

void CFifteenCirclePart::SetAngle(float angle)
{
    if (m_fixed)
        return;
    m_angle = angle;
    for (CFifteenCirclePart* part : m_linked)
        if (!part->m_fixed)
            part->m_angle = angle;
}

void CFifteenCirclePart::Fix()
{
    // A ring that was held already, like the rim that never turns, has nothing new to show. One newly held was glowing
    // in reach of its home until the let-go, and the flash takes over from that glow, never darker for a moment.
    const auto hold = [](CFifteenCirclePart& part) {
        if (!std::exchange(part.m_fixed, true))
            part.m_flash.Start(kInReachGlow);
    };
    hold(*this);
    for (CFifteenCirclePart* part : m_linked)
        hold(*part);
}

bool CFifteenCirclePart::IsJustOffHome() const
{
    return m_carried && !m_fixed && !IsAlignedWith(0) &&
           std::abs(std::remainder(m_angle, kTwoPi)) <= kNearMissReach * m_placementRange;
}

void CFifteenCirclePart::ShowMiss()
{
    m_miss.Start();
    for (CFifteenCirclePart* part : m_linked)
        if (!part->m_fixed)
            part->m_miss.Start();
}

bool CFifteenCirclePart::IsAlignedWith(float angle) const
{
    float difference = m_angle - angle;
    if (difference < 0)
        difference = kTwoPi - std::fmod(-difference, kTwoPi);
    return std::abs(std::fmod(difference + kHalfPi, kTwoPi) - kHalfPi) <= m_placementRange;
}

bool CFifteenCirclePart::IsLinkedWith(const CFifteenCirclePart* part) const
{
    return std::ranges::find(m_linked, part) != m_linked.end();
}

void CFifteenCirclePart::Link(CFifteenCirclePart& other)
{
    for (CFifteenCirclePart* part : other.m_linked)
        if (part != this && !IsLinkedWith(part))
            m_linked.push_back(part);
    if (!IsLinkedWith(&other))
        m_linked.push_back(&other);
}

void CFifteenCirclePart::Withdraw(float shrunk, float slide)
{
    // The last ring may be held while the dial still comes up: it stops growing and shrinks from the size it has.
    if (!m_withdrawnFrom)
    {
        m_withdrawnFrom = m_scale;
        m_spinTarget.reset();
        m_spinTween.Reset();
    }
    m_scale = *m_withdrawnFrom - (*m_withdrawnFrom - kSmallScale) * EaseInOutQuad(shrunk);
    if (m_moves)
        m_slide = slide;
}

void CFifteenCirclePart::Draw(Graphics::CDrawList& list) const
{
    // A ring of another kind, or without pictures, turns and locks unseen.
    if (!m_object->IsSprite() || !m_object->AsSpriteObject().GetDrawParams())
        return;
    const Graphics::CDrawParams& sprite = *m_object->AsSpriteObject().GetDrawParams();
    const auto ring = [&] {
        return sprite.At(m_center.x + m_slide, m_center.y).Centered().Rotated(m_angle).Scaled(m_scale, m_scale);
    };
    const auto lightOver = [&](uint32_t color) {
        list.Draw(ring().Colored(color).WithFlags(Graphics::DrawFlag::Smooth | Graphics::DrawFlag::AddAlpha));
    };
    // Turned back into reach while the red of a miss still fades, a ring shows what a let-go would do now. The rim,
    // which never turns, was never set by the player and has nothing to show.
    const float glow =
        std::max({m_flash.GetLevel(), IsInReachOfHome() ? kInReachGlow : 0.0f, m_fixed && m_turns ? kHeldGlow : 0.0f});
    list.Draw(ring().Smooth().Colored(glow > 0 ? GlowTint(glow) : m_miss.GetTint()));
    for (int light = 0; light < kGlowLights && glow > 0; ++light)
        lightOver(WithAlpha(kGlowLight, ChannelToByte(glow)));
    // The deep blue and violet rings are too dark for the tint alone to read as red.
    if (glow == 0 && m_miss.IsShowing())
        lightOver(m_miss.GetGlow());
    // In the order drawn, so that the glow lies over its ring.
    list.Flush(false);
}
