#include "game/minigames/clock.h"

#include "engine/controls/controls_manager.h"
#include "engine/core/format.h"
#include "engine/geometry/angle.h"
#include "engine/sound/sound_part.h"
#include "game/common/game_cursor.h"
#include "game/common/screen_drawing.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"
#include "particles/glim_file.h"

using namespace Engine;
using namespace Engine::Graphics;
using Geometry::kTwoPi;

namespace
{

constexpr std::string_view kTurningSound = "chapter1_location2_hourhand";
constexpr float kSelectedAlpha = 0.5f;
constexpr std::string_view kHourHand = "hour hand";
constexpr std::string_view kMinuteHand = "minute hand";

/// The same direction within the first turn.
float WrapAngle(float angle)
{
    return angle - std::floor(angle / kTwoPi) * kTwoPi;
}

} // namespace

void CMiniGameClock::Start()
{
    MiniGameBase::Start();
    m_center = Checked().ObjectAt("clock", 0).GetCenter();
    m_notchCount = GetIntParam("num_hours");
    // Notch angles divide by it as floats: with no notches every hand would stand at a NaN or infinite angle, which
    // the hit test and the drawing would then take.
    Checked().Require(m_notchCount != 0, FormatString("'%s' is 0", MakeParamKey("num_hours")));
    for (CPlaceObjectNode& object : Checked().Layer("clock").GetObjects())
    {
        const int index = static_cast<int>(m_hands.size());
        if (object.GetName() == kHourHand)
            m_hourHand = index;
        else if (object.GetName() == kMinuteHand)
            m_minuteHand = index;
        m_hands.push_back(LoadHand(object, index + 1));
    }
    if (!m_minuteHand)
        m_hourHand.reset();
    m_backgroundClip = Checked().Rect("background", "clip");
    m_handsClip = Checked().Rect("background", "bg");
    m_app.RunLoadingJob(false);
}

CMiniGameClock::Hand CMiniGameClock::LoadHand(CPlaceObjectNode& object, int number) const
{
    Hand hand;
    // An answer off the dial is never reached, and a start off it turns the hand round as many notches.
    hand.answer = GetIntParam(FormatString("answer_%i", number));
    hand.notch = GetIntParam(FormatString("start_%i", number));
    hand.angle = GetNotchAngle(hand.notch);
    // Another kind is refused in the engine's own words; a sprite without pictures could not be drawn.
    hand.object = &Checked().Sprite(object, {.drawParams = true});
    // A hand without a mask cannot be taken hold of.
    hand.shape = HitShape(object);

    const float width = object.GetTransform().GetScaledWidth();
    hand.scale = width / static_cast<float>(std::max(hand.object->GetDrawParams()->GetFrameWidth(), 1));
    hand.reach = width / 2;
    if (m_glimFile)
        hand.effectPosition = Checked().Object("glim", FormatString("%i", number)).GetTransform().position.XY();
    return hand;
}

float CMiniGameClock::GetNotchAngle(int32_t notch) const
{
    return static_cast<float>(notch) * kTwoPi / static_cast<float>(m_notchCount);
}

int32_t CMiniGameClock::FindNearestNotch(float angle) const
{
    // Counted on over whole turns, so that a drag round past the top is told from one back past it.
    const float turns = std::floor(angle / kTwoPi);
    angle -= turns * kTwoPi;
    int32_t nearest = 0;
    for (int32_t notch = 1; notch <= m_notchCount; ++notch)
    {
        if (std::abs(GetNotchAngle(notch) - angle) < std::abs(GetNotchAngle(nearest) - angle))
            nearest = notch;
    }
    return static_cast<int32_t>(turns) * m_notchCount + nearest;
}

std::optional<int> CMiniGameClock::FindHandAt(CVector2 fromCenter) const
{
    for (int index = static_cast<int>(m_hands.size()) - 1; index >= 0; --index)
    {
        const Hand& hand = m_hands[index];
        if (!hand.solved && fromCenter.Length() < hand.reach &&
            hand.shape.GetOutline().ContainsPoint(m_center + fromCenter.Rotated(-GetShownAngle(index))))
            return index;
    }
    return std::nullopt;
}

float CMiniGameClock::GetTurnedAngle(int index) const
{
    return WrapAngle(m_hands[index].angle) + (m_dragging && m_selected == index ? m_dragTurn : 0);
}

float CMiniGameClock::GetShownAngle(int index) const
{
    if (index != m_hourHand)
        return GetTurnedAngle(index);
    // The minutes as far as they have been turned, past the top and on: the drop carries the hour hand's own notch the
    // same way, so the face never runs back. A hand locked on its hour is not carried, nor does it lean with the
    // minutes, whose share would make it leap most of an hour as they passed the top. It stands still where the
    // minutes' answer will stand it, so that the face reads true once they are set.
    const float minutes =
        m_hands[index].solved ? WrapAngle(GetNotchAngle(m_hands[*m_minuteHand].answer)) : GetTurnedAngle(*m_minuteHand);
    return GetTurnedAngle(index) + minutes / static_cast<float>(m_notchCount);
}

void CMiniGameClock::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    if (IsInputBlocked())
        return;
    if (std::ranges::all_of(m_hands, [](const Hand& hand) { return hand.notch == hand.answer; }))
        Complete();

    const CVector2 fromCenter = GetCursorPos() - m_center;
    const float cursorAngle = std::atan2(fromCenter.y, fromCenter.x);
    // Each step's turn is the shorter way round from the last one's, so the drag counts the turns it makes.
    if (m_dragging)
        m_dragTurn += std::remainder(cursorAngle - m_cursorAngle, kTwoPi);
    m_cursorAngle = cursorAngle;
    if (!m_dragging)
    {
        m_selected = FindHandAt(fromCenter);
        m_dragging = m_selected && WasClicked();
        m_dragTurn = 0;
    }
    if (m_dragging && !m_soundPart->IsFXPlaying(kTurningSound))
        PlayFX(kTurningSound);
    if (m_dragging && !IsButtonDown())
        DropHand(*m_selected);

    if (m_selected)
        m_app.GetControlsManager().SetCursor(GameCursor::Finger);
    ShowControlsCursor();
}

void CMiniGameClock::DropHand(int index)
{
    Hand& hand = m_hands[index];
    const int32_t dropped = FindNearestNotch(GetTurnedAngle(index));
    const auto onDial = [&](int32_t notch) { return (notch % m_notchCount + m_notchCount) % m_notchCount; };
    hand.notch = onDial(dropped);
    // Shown, and hit, where it stands: on a fine dial a drop just past the top may belong to the next notch.
    hand.angle = GetNotchAngle(hand.notch);
    // The minutes taken round past the top carry the hour on, and back past it take it back.
    if (index == m_minuteHand && m_hourHand && !m_hands[*m_hourHand].solved)
    {
        Hand& hour = m_hands[*m_hourHand];
        hour.notch = onDial(hour.notch + (dropped - hand.notch) / m_notchCount);
        hour.angle = GetNotchAngle(hour.notch);
    }
    hand.solved = m_start.canComplete && hand.notch == hand.answer;
    if (hand.solved && m_glimFile)
        SpawnEffect(*m_glimFile, FormatString("%i", index + 1), hand.effectPosition);
    m_dragging = false;
}

void CMiniGameClock::Draw()
{
    {
        // The layer takes the fade as its own alpha.
        const ScopedDrawAlpha opaque(GetGraphics(), 1);
        CDrawList list = MakeStrictlyClippedList(GetGraphics(), m_backgroundClip);
        m_placeFile->DrawLayerObjects(list, m_placeFile->GetLayer("background"), 0, 0, m_alpha);
    }
    if (m_glimFile)
    {
        m_glimFile->SetEmittersTint({1, 1, 1, m_alpha});
        m_glimFile->DrawEmitters();
    }

    CDrawList list = MakeStrictlyClippedList(GetGraphics(), m_handsClip);
    for (int index = 0; index < std::ssize(m_hands); ++index)
    {
        const Hand& hand = m_hands[index];
        list.DrawCenteredRotatedScaledXYAtFColoredEx(
            *hand.object->GetDrawParams(), m_center, GetShownAngle(index), hand.scale, hand.scale,
            PackedWhiteWithAlpha(m_selected == index ? kSelectedAlpha : 1), DrawFlag::SmoothBlend);
    }
    list.Flush(false);
}
