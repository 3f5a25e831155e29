#include "game/minigames/piece_effects.h"

#include "engine/core/color.h"

using namespace Engine;

namespace
{

/// Seconds for each half of a flash.
constexpr double kFlashTime = 0.5;
/// Per second.
constexpr float kHoverSpeed = 4;
constexpr float kPalestAlpha = 220;
constexpr float kFullAlpha = 255;

} // namespace

bool TweenedValue::Step()
{
    if (!m_tween)
        return false;
    m_value = m_tween->GetValue();
    if (!m_tween->IsFinished())
        return false;
    m_tween.Reset();
    return true;
}

void JoinFlash::Step(const CRefPointer<CTimeNode>& timeline)
{
    if (m_pending && !m_level.IsRunning())
        m_level.Follow(MakeTween(timeline, 0, 1, 0, kFlashTime, 1, 0));
    if (m_level.Step() && std::exchange(m_pending, false))
        m_level.Follow(MakeTween(timeline, 1, 0, 0, kFlashTime, 0, 1));
}

void HoverFade::Step(bool highlighted, double step)
{
    const float change = kHoverSpeed * static_cast<float>(step);
    m_level = ClampUnit(m_level + (highlighted ? -change : change));
}

uint32_t HoverFade::GetColor() const
{
    return WithAlpha(kPackedWhite, FloatToInt<uint8_t>(kPalestAlpha + (kFullAlpha - kPalestAlpha) * m_level));
}
