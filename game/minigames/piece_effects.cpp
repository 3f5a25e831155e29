#include "game/minigames/piece_effects.h"

#include "engine/core/color.h"
#include "engine/core/float_to_int.h"
#include "engine/graphics/draw_list.h"

#include <algorithm>

using namespace Engine;

namespace
{

/// Per second.
constexpr float kHoverSpeed = 4;
constexpr float kPalestAlpha = 220;
constexpr float kFullAlpha = 255;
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
    const uint32_t color = fitting ? kFitGreen : kWarmColor;
    const float glow = fitting ? 1 : kWarmestGlow * warmth;
    list.Draw(Graphics::DrawItem(outline).Colored(WithAlpha(color, ChannelToByte(level))));
    list.Draw(Graphics::DrawItem(outline)
                  .Colored(WithAlpha(color, ChannelToByte(glow)))
                  .WithFlags(Graphics::DrawFlag::Smooth | Graphics::DrawFlag::AddAlpha));
}
