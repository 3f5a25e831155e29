#include "game/minigames/piece_effects.h"

#include "engine/core/color.h"
#include "engine/core/float_to_int.h"
#include "engine/graphics/draw_list.h"

#include <algorithm>

using namespace Engine;

namespace
{

/// Seconds for each half of a flash.
constexpr double kFlashTime = 0.5;
/// Per second.
constexpr float kHoverSpeed = 4;
constexpr float kPalestAlpha = 220;
constexpr float kFullAlpha = 255;
constexpr uint32_t kMissRed = PackRGBA(255, 90, 100, 255);
constexpr uint32_t kFittingColor = PackRGBA(70, 255, 110, 255);
constexpr uint32_t kWarmColor = PackRGBA(255, 120, 10, 255);
/// The share of its light with which the amber wakes.
constexpr float kFirstWarmth = 0.15f;
/// Kept low: more would burn the amber to yellow.
constexpr float kWarmestGlow = 0.5f;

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
        m_level.Follow(MakeTween(timeline, m_from, 1, 0, kFlashTime, 1, 0));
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

uint32_t HoverFade::GetShade() const
{
    const uint8_t shade = FloatToInt<uint8_t>(kPalestAlpha + (kFullAlpha - kPalestAlpha) * m_level);
    return PackRGBA(shade, shade, shade, 255);
}

void MissFlush::Step(double step)
{
    m_seconds = std::max(0.0f, m_seconds - static_cast<float>(step));
}

uint32_t MissFlush::GetTint() const
{
    const auto channel = [&](uint8_t (*of)(uint32_t)) {
        return FloatToInt<uint8_t>(255.0f + (static_cast<float>(of(kMissRed)) - 255.0f) * GetLevel());
    };
    return PackRGBA(channel(RedOf), channel(GreenOf), channel(BlueOf), 255);
}

uint32_t MissFlush::GetRed()
{
    return kMissRed;
}

ReachGlow ReachGlow::At(float distance, float reach, float warmFrom)
{
    if (distance >= warmFrom)
        return {};
    const float nearness = (warmFrom - std::max(distance, reach)) / (warmFrom - reach);
    return {kFirstWarmth + (1 - kFirstWarmth) * nearness, distance < reach};
}

ReachGlow ReachGlow::Or(const ReachGlow& other) const
{
    return {std::max(warmth, other.warmth), fitting || other.fitting};
}

void ReachGlow::Draw(Graphics::CDrawList& list, const Graphics::DrawItem& outline, float level) const
{
    const uint32_t color = fitting ? kFittingColor : kWarmColor;
    const float glow = fitting ? 1 : kWarmestGlow * warmth;
    list.Draw(Graphics::DrawItem(outline).Colored(WithAlpha(color, ChannelToByte(level))));
    list.Draw(Graphics::DrawItem(outline)
                  .Colored(WithAlpha(color, ChannelToByte(glow)))
                  .WithFlags(Graphics::DrawFlag::Smooth | Graphics::DrawFlag::AddAlpha));
}
