#include "game/common/puzzle_button.h"

#include "engine/controls/controls_manager.h"
#include "game/common/charging_caption.h"
#include "game/common/common_sounds.h"
#include "game/common/control_caption.h"
#include "game/common/game_cursor.h"
#include "game/common/screen_drawing.h"
#include "sdk/place/place_sprite_node.h"

#include <algorithm>

using namespace Engine;
using namespace Engine::Controls;
using namespace Engine::Graphics;

namespace
{

constexpr float kGlowSeconds = 0.4f;
constexpr float kPressSeconds = 0.25f;
constexpr float kQuickFades = 4;
constexpr float kOutlineTolerance = 2;
constexpr float kDimmedCaptionAlpha = 0.5f;
constexpr int kCheckBoxFrames = 2;
constexpr int kFramesPerBar = 3;
constexpr int kChargedFrame = 4;
/// The columns of the rim's left side in every frame: a dark edge, the two of the rim's colour, a dark edge. Lifted
/// out of the lit face, they mark the front of the charge.
constexpr int kRimColumn = 1;
constexpr int kRimColumns = 4;

} // namespace

void CPuzzleButton::LoadProperties()
{
    CButton::LoadProperties();
    LoadProperty("text_left_margin", m_textMargin.x);
    LoadProperty("text_top_margin", m_textMargin.y);
    LoadProperty("hide_first_state", m_hideFirstState);
    if (const CPlaceObjectNode* object = GetPlaceObject())
        m_hitPolygon = object->GetWorldSpline().Flatten(kOutlineTolerance);
}

bool CPuzzleButton::IsTransparentAt(int32_t x, int32_t y)
{
    return !m_hitPolygon.empty() &&
           !m_hitPolygon.ContainsPoint((GetPlaceObject()->GetPixelRect().TopLeft() + CPoint(x, y)).ToVector2());
}

bool CPuzzleButton::IsDormant() const
{
    return !IsVisible() || HasStyle(Style::Disabled);
}

void CPuzzleButton::OnUpdate(double time, double step)
{
    CButton::OnUpdate(time, step);
    UpdateFades(step, m_hideFirstState ? kQuickFades : 1);
}

void CPuzzleButton::UpdateFades(double step, float speed)
{
    if (IsDormant())
    {
        m_glow = 0;
        m_press = 0;
        return;
    }
    const bool pressed = IsPressed() && !IsDisabled();
    const bool glowing = IsHovered() && !IsDisabled() && !pressed;
    const float seconds = static_cast<float>(step) * speed;
    m_press = ClampUnit(m_press + (pressed ? seconds : -seconds) / kPressSeconds);
    m_glow = ClampUnit(m_glow + (glowing ? seconds : -seconds) / kGlowSeconds);
}

bool CPuzzleButton::OnMouseEnter()
{
    if (IsAudible())
        PlayHoverSound();
    return CButton::OnMouseEnter();
}

bool CPuzzleButton::OnLButtonDown(const MouseArgs& mouse)
{
    if (IsAudible())
        PlayClickSound();
    return CButton::OnLButtonDown(mouse);
}

bool CPuzzleButton::OnSetCursor()
{
    GetManager().SetCursor(AcceptsInput() && IsPointedAtForAPress() ? GameCursor::Finger : GameCursor::Arrow);
    return true;
}

void CPuzzleButton::Draw(CControlsDrawContext& context)
{
    const CPlaceSpriteNode* sprite = GetSpriteNode();
    if (sprite && HasStyle(ButtonStyle::Check) && sprite->GetFrameCount() <= kCheckBoxFrames)
        return DrawFrameAtPlace(context, HasStyle(Style::Checked) ? 1 : 0, GetColor().a);

    if (sprite && HasStyle(Style::Disabled))
        DrawFace(context, Face::Disabled, GetColor().a);
    else if (sprite)
        DrawLiveFaces(context);
    DrawCaption(context, HasStyle(Style::Disabled) ? CaptionLook::Dimmed : CaptionLook::Ready);
}

void CPuzzleButton::DrawLiveFaces(CControlsDrawContext& context)
{
    const float alpha = GetColor().a;
    const float glowCover = m_hideFirstState ? m_glow * m_glow : 0;
    const float pressCover = m_hideFirstState ? m_press * m_press : 0;
    const bool checked = HasStyle(ButtonStyle::KindMask) && HasStyle(Style::Checked);

    DrawFace(context, Face::Normal, alpha * ClampUnit(1 - glowCover - pressCover));
    if (m_glow > 0)
        DrawFace(context, Face::Glowing, alpha * m_glow * (1 - pressCover));
    if (checked || m_press > 0)
        DrawFace(context, Face::Pressed, checked ? alpha : alpha * m_press);
}

void CPuzzleButton::DrawFace(CControlsDrawContext& context, Face face, float alpha)
{
    DrawFrameAtPlace(context, static_cast<int>(face), alpha);
}

void CPuzzleButton::DrawFrameAtPlace(CControlsDrawContext& context, int frame, float alpha)
{
    CPlaceSpriteNode& sprite = *GetSpriteNode();
    sprite.SetFrame(frame);
    CControlsDrawing::DrawPlaceObjectAt(sprite, context.GetDrawList(), 0, 0, alpha);
    context.Flush();
}

void CPuzzleButton::DrawCaption(CControlsDrawContext& context, CaptionLook look)
{
    if (!GetFont() || GetWideText().IsEmpty())
        return;
    CTextObject& text = PrepareCaption(context, *this);
    if (look == CaptionLook::Dimmed)
        text.color = ApplyAlphaScale(text.color, kDimmedCaptionAlpha);
    else if (look == CaptionLook::Charging)
        text.color = ChargingCaptionColor(text.color);

    const CPoint client = GetClientRect().Size();
    const CVector2 size = text.MeasureText(GetWideText().AsView(), static_cast<float>(client.x));
    const CVector2 center = (CPoint(client.x / 2, client.y / 2) + m_textMargin).ToVector2();
    const CVector2 corner = center - size * 0.5f + CVector2(m_press, m_press);
    text.Layout(GetWideText().AsView(), {std::floor(corner.x), std::floor(corner.y)}, size, {1, 1},
                TextFlag::Center | TextFlag::VCenter);
    context.Flush();
}

void CPuzzleResizableButton::DrawFace(CControlsDrawContext& context, Face face, float alpha)
{
    const CPlaceSpriteNode& sprite = *GetSpriteNode();
    const int firstFrame = static_cast<int>(face) * kFramesPerBar;
    if (firstFrame + kFramesPerBar > sprite.GetFrameCount())
        return;

    const CPoint size = sprite.GetPixelRect().Size();
    CColor color = GetColor();
    color.a = alpha;
    DrawThreeSliceBar(context.GetDrawList(), {0, 0, size.x, size.y}, color, *sprite.GetDrawParams(), firstFrame);
    context.Flush();
}

void CPuzzleHintButton::OnUpdate(double time, double step)
{
    CButton::OnUpdate(time, step);
    UpdateFades(step, 1);
}

bool CPuzzleHintButton::OnSetCursor()
{
    const bool takes = m_charge >= 1 && !HasStyle(Style::Disabled) && IsPointedAtForAPress();
    GetManager().SetCursor(takes ? GameCursor::Finger : GameCursor::Arrow);
    return true;
}

void CPuzzleHintButton::Draw(CControlsDrawContext& context)
{
    if (m_spent && GetSpriteNode())
        DrawFace(context, Face::Disabled, GetColor().a);
    else if (GetSpriteNode() && m_charge < 1)
        DrawCharge(context);
    else if (GetSpriteNode())
        DrawLiveFaces(context);
    // Until it has charged it takes no click, and a bright caption read as ready.
    DrawCaption(context, m_spent ? CaptionLook::Dimmed : m_charge < 1 ? CaptionLook::Charging : CaptionLook::Ready);
}

void CPuzzleHintButton::DrawCharge(CControlsDrawContext& context) const
{
    const CDrawParams& sprite = *GetSpriteNode()->GetDrawParams();
    const CPoint size = GetClientRect().Size();
    const auto drawColumns = [&](int frame, int from, int to) {
        if (from >= to)
            return;
        DrawItem item = sprite.At(from, 0).WithFrame(std::min(frame, sprite.GetFrameCount() - 1));
        item.Cropped(from, 0, to - from, size.y).Colored(GetColor().ToRGBA()).WithFlags(DrawFlag::SmoothBlend);
        context.GetDrawList().Draw(item);
    };

    const auto margin = static_cast<float>(m_chargeMargin);
    const int charged = FloatToInt((static_cast<float>(size.x) - margin) * m_charge + margin / 2);
    drawColumns(kChargedFrame, 0, charged);
    drawColumns(static_cast<int>(Face::Disabled), charged, size.x);

    // In the rounded right end the last few columns of the empty face hardly show: the bar would look full seconds
    // before it is. The front is lit with the rim's gold, which stands out on both faces to the very end.
    const int front = std::clamp(charged - kRimColumns / 2, 0, std::max(size.x - kRimColumns, 0));
    DrawItem edge = sprite.At(front, 0).WithFrame(static_cast<int>(Face::Normal));
    edge.Cropped(kRimColumn, 0, kRimColumns, size.y).Colored(GetColor().ToRGBA()).WithFlags(DrawFlag::SmoothBlend);
    context.GetDrawList().Draw(edge);
    context.Flush();
}
