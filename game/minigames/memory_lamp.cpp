#include "game/minigames/memory_lamp.h"

#include "engine/core/format.h"
#include "engine/geometry/curves.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

/// Seconds for each half of a flash, and the rest after it.
constexpr double kFlashTime = 0.5;
constexpr float kDelayAfterFlash = 0.25f;

/// A level run straight up to 1 or down to 0 from where it stands, after a delay.
TweenRef RampFrom(const CMemoryLamp::Timeline& timeline, float level, bool up, double delay, double duration)
{
    return MakeTween(timeline, level, up ? 1 : 0, delay, duration, 0, 0);
}

TweenRef Ramp(const CMemoryLamp::Timeline& timeline, bool up, double delay, double duration)
{
    return RampFrom(timeline, up ? 0 : 1, up, delay, duration);
}

CPoint PositionOf(const CPlaceObjectNode& object)
{
    return CPoint::FromVector2(object.GetTransform().position.XY());
}

DrawItem SpriteAt(CPlaceObjectNode& object, const CPlaceObjectNode& at, float level = 1)
{
    return PieceAt(object.AsSpriteObject(), PositionOf(at).ToVector2())
        .Colored(PackedWhiteWithAlpha(Geometry::EaseInOutQuad(level)));
}

} // namespace

CMemoryLamp::CMemoryLamp(const PlaceChecks& place, int index, float playSpeed)
    : m_base(&place.ObjectAt("Objects", index)),
      m_glow(&place.Object("Lamp_light", FormatString("light%d", index + 1))),
      m_lamp(&place.Object("Lamp", FormatString("lamp%d", index + 1))),
      m_cords{&place.Object("stroke", FormatString("cord%d", index + 1)),
              &place.Object("stroke_green", FormatString("cord%d_stroke_green", index + 1)),
              &place.Object("stroke_red", FormatString("cord%d_stroke_red", index + 1))},
      m_shape(*m_base), m_playSpeed(playSpeed)
{
}

CPoint CMemoryLamp::GetLampPosition() const
{
    return PositionOf(*m_lamp);
}

void CMemoryLamp::Play(float late)
{
    m_phase = Phase::Lighting;
    m_delay = std::max(m_playSpeed - late, 0.0f);
}

void CMemoryLamp::SetHighlight(const Timeline& timeline, bool on, double duration)
{
    if (m_flash != Flash::None)
        return;
    const float delay = std::exchange(m_delay, 0);
    const float level = m_highlight.Get();
    if (m_highlight.IsRunning())
    {
        if (!on && m_highlight.GetTarget() > level)
            m_highlight.Follow(level > 0 ? RampFrom(timeline, level, false, 0, duration) : TweenRef());
        return;
    }
    if (on ? level <= 0 : level >= 1)
        m_highlight.Follow(Ramp(timeline, on, delay, duration));
}

void CMemoryLamp::StartFlash(const Timeline& timeline, Flash flash)
{
    // Red wins over a green that still shows: a wrong pull on a rope just pulled right looks wrong all the same.
    if (m_flash != Flash::Error)
        m_flash = flash;
    // The red holds at full for the time that the green takes to come up, so that both last as long.
    m_highlight.Follow(RampFrom(timeline, m_flash == Flash::Error ? 1 : 0, true, 0, kFlashTime));
    m_flashEnd = timeline->GetCurrentTime() + 2 * kFlashTime;
}

bool CMemoryLamp::Step(const Timeline& timeline)
{
    const bool lighting = m_phase == Phase::Lighting;
    if (IsPlaying() && !m_light.IsRunning())
    {
        // The fall begins the moment the rise ended rather than in the step that sees it, which a long frame makes
        // late: a tune lasts as long at any frame rate.
        if (!lighting)
            m_delay = static_cast<float>(m_lightChange - timeline->GetCurrentTime());
        m_lightChange = timeline->GetCurrentTime() + m_delay + m_playSpeed;
        m_light.Follow(Ramp(timeline, lighting, m_delay, m_playSpeed));
        SetHighlight(timeline, lighting, m_playSpeed);
    }
    StepHighlight(timeline);

    if (!m_light.Step())
        return false;
    m_phase = lighting ? Phase::Dimming : Phase::Dark;
    if (!lighting)
        m_delay = 0;
    return lighting;
}

void CMemoryLamp::StepHighlight(const Timeline& timeline)
{
    if (!m_highlight.Step() || m_flash == Flash::None)
        return;
    if (m_highlight.Get() < 1)
    {
        m_flash = Flash::None;
        return;
    }
    // From the moment the rise ended rather than from this step, which a long frame makes late.
    m_highlight.Follow(Ramp(timeline, false, m_flashEnd - kFlashTime - timeline->GetCurrentTime(), kFlashTime));
    m_delay = kDelayAfterFlash;
}

bool CMemoryLamp::HasAllSprites() const
{
    const auto isSprite = [](const CPlaceObjectNode* object) {
        return object->IsSprite() && static_cast<const CPlaceSpriteNode*>(object)->GetDrawParams();
    };
    return isSprite(m_base) && isSprite(m_glow) && isSprite(m_lamp) && std::ranges::all_of(m_cords, isSprite);
}

void CMemoryLamp::Draw(CDrawList& list) const
{
    if (!HasAllSprites())
        return;
    const DrawItem glow = SpriteAt(*m_glow, *m_lamp, m_light.Get());
    CPlaceObjectNode& cord = *m_cords[static_cast<size_t>(m_flash)];

    list.Draw(SpriteAt(*m_base, *m_base));
    list.Draw(SpriteAt(*m_lamp, *m_lamp).Scaled(glow.scale));
    list.Flush();
    list.Draw(glow);
    list.Draw(SpriteAt(cord, cord, m_highlight.Get()));
    list.Flush();
}
