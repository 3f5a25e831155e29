#include "game/puzzles/painting_part.h"

#include "engine/graphics/draw_list.h"
#include "game/puzzles/object_image.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;

namespace
{

constexpr float kOutlineTolerance = 2;
constexpr double kFadeSeconds = 0.6;
/// How long a wrong colour stands before it runs off.
constexpr double kWrongColorSeconds = 0.5;
/// Shown in its own colours once the part is right.
constexpr int kFinishedFrame = 1;

/// What a fade shows part of the way: the new colour laid over the old one, opaque.
uint32_t Blend(uint32_t from, uint32_t to, float share)
{
    const auto channel = [&](auto channelOf) {
        const float start = channelOf(from);
        return static_cast<uint8_t>(RoundToInt(start + (float(channelOf(to)) - start) * share));
    };
    return PackRGBA(channel(RedOf), channel(GreenOf), channel(BlueOf), 255);
}

} // namespace

CPaintingPart::CPaintingPart(CPlaceObjectNode& object, Kind newKind, int newColorIndex, int target)
    : kind(newKind), colorIndex(newColorIndex), m_object(&object), m_rect(object.GetPixelRect()), m_target(target)
{
    m_outline = object.GetWorldSpline().Flatten(kOutlineTolerance);
}

bool CPaintingPart::Contains(CPoint point) const
{
    return PointInRect(m_rect, point) && (m_outline.empty() || m_outline.ContainsPoint(point.ToVector2()));
}

void CPaintingPart::FadeTo(uint32_t color, int index, double time)
{
    m_previousColor = Blend(m_previousColor, std::exchange(m_color, color), m_fade);
    colorIndex = index;
    m_fadeTween = MakeTween({}, 0, 1, time, kFadeSeconds, 1, 1);
    m_runOffTime.reset();
}

bool CPaintingPart::Paint(uint32_t color, int index, double time)
{
    const bool wasRight = HasTargetColor();
    FadeTo(color, index, time);
    const bool miss = !HasTargetColor() && (index != kNoColor || wasRight);
    // The later answer replaces the earlier: a right stroke over a flushing miss shows at once as right.
    if (miss)
        m_miss.Start();
    else
        m_miss.Stop();
    return miss;
}

void CPaintingPart::Update(double time, double step)
{
    m_miss.Step(step);
    if (m_runOffTime && time >= *m_runOffTime)
        FadeTo(kPackedWhite, kBlank, time);
    if (!m_fadeTween)
        return;
    m_fadeTween->Update(time, step);
    m_fade = m_fadeTween->GetValue();
    if (!m_fadeTween->IsFinished())
        return;
    m_fadeTween.Reset();
    if (kind == Kind::Symbol && !HasTargetColor() && colorIndex != kBlank)
        m_runOffTime = time + kWrongColorSeconds;
}

void CPaintingPart::Draw(float alpha, Graphics::CDrawList& list)
{
    if (m_rect.IsEmpty() || !FindImage(*m_object) || !static_cast<CPlaceSpriteNode*>(m_object)->GetDrawParams())
        return;
    const Graphics::CDrawParams& sprite = GetImage(*m_object);
    const PlaceSDK::CTransformRecord& box = m_object->GetTransform();
    const auto draw = [&](int frame, uint32_t color, Graphics::DrawFlags flags = Graphics::DrawFlag::Smooth) {
        const CPoint size = sprite.GetFrameSize(frame);
        list.Draw(sprite.At(m_object->GetCenter())
                      .WithFrame(frame)
                      .Centered()
                      .Scaled(box.GetScaledWidth() / float(std::max(size.x, 1)),
                              box.GetScaledHeight() / float(std::max(size.y, 1)))
                      .Colored(color)
                      .WithFlags(flags));
        list.Flush();
    };

    const uint8_t opacity = ChannelToByte(m_fade * alpha);
    const uint32_t tint = m_miss.GetTint();
    draw(0, ModulateColor(alpha == 1 ? m_previousColor : WithAlpha(m_previousColor, opacity), tint));
    if (HasTargetColor())
        m_color = kPackedWhite;
    draw(HasTargetColor() ? std::min(kFinishedFrame, sprite.GetFrameCount() - 1) : 0,
         ModulateColor(WithAlpha(m_color, opacity), tint));
    // The violet and the blue keep too little red for the tint alone to read as a miss.
    if (m_miss.IsShowing())
        draw(0, ModulateColor(m_miss.GetGlow(), PackedWhiteWithAlpha(alpha)),
             Graphics::DrawFlag::Smooth | Graphics::DrawFlag::AddAlpha);
}
