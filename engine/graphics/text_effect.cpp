#include "engine/graphics/text_effect.h"

#include "engine/geometry/angle.h"
#include "engine/geometry/random.h"

#include <algorithm>
#include <cmath>

namespace Engine::Graphics
{
namespace
{

CVector2 Times(CVector2 a, CVector2 b)
{
    return {a.x * b.x, a.y * b.y};
}

/// Scales the glyph about a point and turns its position from a corner into a centre.
void ScaleAbout(TextGlyph& glyph, CVector2 point, CVector2 scale)
{
    const CVector2 halfSize = glyph.handle->GetFrameSize(glyph.frame).ToVector2() / 2;
    glyph.position = point + Times(glyph.position - point, scale) + Times(halfSize, scale);
    glyph.scale = Times(glyph.scale, scale);
}

} // namespace

void TextEffect::Apply(std::vector<TextGlyph>& glyphs)
{
    const auto count = static_cast<int>(glyphs.size());
    if (time > Length(glyphs.size()))
        finished = true;
    if (shuffle)
    {
        CRandom random(shuffleSeed);
        for (std::size_t left = glyphs.size(); left > 1; --left)
            std::swap(glyphs[left - 1], glyphs[random.Next() % left]);
    }
    for (int index = 0; index < count; ++index)
    {
        const double elapsed = time - static_cast<float>(index) * delay;
        const float progress = elapsed >= duration ? 1 : elapsed <= 0 ? 0 : static_cast<float>(elapsed / duration);
        Animate(glyphs[index], reversed ? 1 - progress : progress, index);
    }
}

double TextEffect::Length(std::size_t glyphs) const
{
    return static_cast<float>(static_cast<int>(glyphs) - 1) * delay + duration;
}

void TextEffect::Animate(TextGlyph& glyph, float progress, int index)
{
    BeginGlyph(index);
    const Vector scale = Scale(progress, index);
    glyph.angle = Angle(progress, index);
    glyph.color = ApplyAlphaScale(glyph.color, Alpha(progress, index));
    const Vector pivot = PivotBefore(glyph.pivot, progress, index);
    ScaleAbout(glyph, pivot, scale);
    glyph.position = Offset(glyph.position, progress, index);
    glyph.pivot = PivotAfter(pivot - glyph.position, progress, index);
}

CVector2 TextEffect::Offset(Vector position, float progress, int /*index*/)
{
    return {position.x, position.y - BounceHeight(progress)};
}

CVector2 TextEffect::PopScale(float progress)
{
    const float remaining = progress - 1;
    const float scale = (5 * remaining + 4) * remaining * remaining + 1;
    return {scale, scale};
}

float TextEffect::SpinAngle(float progress, float halfTurns)
{
    return (1 - progress) * Geometry::kPi * halfTurns;
}

float TextEffect::BounceHeight(float progress, float amplitude, float base, float damping, float rate, float phase)
{
    // Each bounce is a parabola two units long.
    const float distance = std::max(progress * rate + phase, 0.0f);
    const float bounce = std::floor(distance / 2);
    const float along = distance - 2 * bounce;
    return amplitude * std::pow(damping, bounce) * along * (2 - along) - base * std::pow(damping, distance / 2);
}

void TextZoom::Apply(std::vector<TextGlyph>& glyphs) const
{
    for (TextGlyph& glyph : glyphs)
        ScaleAbout(glyph, center, {factor, factor});
}

} // namespace Engine::Graphics
