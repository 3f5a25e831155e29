#include "game/common/menu/menu_static.h"

#include "engine/controls/control_text.h"
#include "engine/controls/controls_drawing.h"
#include "engine/controls/draw_context.h"
#include "engine/geometry/angle.h"
#include "engine/graphics/graphics.h"
#include "game/common/menu/menu_drawing.h"
#include "sdk/place/place_object_node.h"

using namespace Engine;
using namespace Engine::Controls;

namespace
{

constexpr Graphics::TextFlags kCentred = Graphics::TextFlag::Center | Graphics::TextFlag::VCenter;

constexpr float kDropLetterDelay = 0.06f;
constexpr float kDropLetterSeconds = 2.0f;
constexpr float kDropUndershoot = 30.0f;

constexpr float kShrinkStartScale = 4.0f;
constexpr float kShrinkFadeExponent = 0.2f;
constexpr float kShrinkPassOpacities[] = {0.5f, 0.7f};

} // namespace

CMenuStatic::CMenuStatic()
{
    SetColor(CColor::FromRGBA(kPackedWhite));
}

void CMenuStatic::LoadProperties()
{
    CStatic::LoadProperties();
    LoadProperty("text_width", m_textWidth);
    LoadProperty("floating_x", m_floatingAmplitude.x);
    LoadProperty("floating_y", m_floatingAmplitude.y);
    LoadProperty("floating_speed", m_floatingSpeed);
    LoadProperty("position_center", m_positionCenter);
}

void CMenuStatic::OnUpdate(double time, double step)
{
    UpdateMenuControl(time, step);
    m_time += static_cast<float>(step);
}

bool CMenuStatic::OnLButtonDown(const MouseArgs& mouse)
{
    return GetFadeValue() != 0.0f && CStatic::OnLButtonDown(mouse);
}

CPoint CMenuStatic::GetContentSize(bool withMargins) const
{
    return AddMargins(GetSpriteNode() ? GetRect().Size() : MeasureControlText(), withMargins);
}

void CMenuStatic::Draw(Context& context)
{
    context.EnableBlend();
    if (SelectImageFrame())
        DrawFloatingSprite(context);
    if (!GetFont())
        return;

    Graphics::CTextObject& text = context.GetTextObject();
    text.SetFont(GetFont());
    text.color = MultiplyAlpha(GetColor().ToRGBA(), GetFadeValue());
    DrawTextInBox(text, GetText(), GetClientRect(), TextLayoutFromStyle(GetStyle()), Graphics::DrawFlag::Smooth);
    context.Flush();
}

void CMenuStatic::DrawFloatingSprite(Context& context)
{
    CPlaceObjectNode& object = *GetPlaceObject();
    const CVector2 floating = m_floatingAmplitude.ToVector2() * std::sin(Geometry::kTwoPi * m_time);
    const CVector2 shift = floating - CControlsDrawing::GetPlaceObjectBounds(object).TopLeft().ToVector2();
    object.Draw(context.GetDrawList(), shift.x, shift.y, true, GetFadeValue());
    context.Flush();
}

void CMenuStatic::DrawLetters(Context& context, Graphics::TextEffect& effect, const CRectF& box,
                              Graphics::TextFlags flags, uint32_t color) const
{
    DrawControlText(context, *this, box, flags, color,
                    [&](std::vector<Graphics::TextGlyph>& glyphs) { effect.Apply(glyphs); });
}

CMenuStaticCompleteText::CMenuStaticCompleteText()
{
    m_effect.delay = kDropLetterDelay;
    m_effect.duration = kDropLetterSeconds;
}

CVector2 CMenuStaticCompleteText::DropEffect::Offset(Vector position, float progress, int)
{
    return {position.x, position.y - BounceHeight(progress, height, kDropUndershoot)};
}

void CMenuStaticCompleteText::OnUpdate(double, double step)
{
    if (IsVisible(true))
        m_effect.Advance(step);
}

void CMenuStaticCompleteText::Draw(Context& context)
{
    m_effect.height = static_cast<float>(context.GetGraphics().GetHeight()) / 2;
    DrawLetters(context, m_effect, GetClientRect().ToRectF(), kCentred, kPackedWhite);
}

CMenuStaticCompleteDescText::CMenuStaticCompleteDescText()
{
    m_effect.shuffle = true;
}

CVector2 CMenuStaticCompleteDescText::ShrinkEffect::Scale(float progress, int)
{
    constexpr float kBias = 1.0f / (kShrinkStartScale - 1.0f);
    const float scale = (kBias + 1.0f) / (kBias + progress);
    return {scale, scale};
}

float CMenuStaticCompleteDescText::ShrinkEffect::Alpha(float progress, int)
{
    return std::pow(progress, kShrinkFadeExponent);
}

void CMenuStaticCompleteDescText::LoadProperties()
{
    CMenuStatic::LoadProperties();
    LoadProperty("effect_delay", m_effectDelay);
}

void CMenuStaticCompleteDescText::OnUpdate(double, double step)
{
    if (!IsVisible(true))
        return;
    m_elapsed += step;
    if (HasStarted())
        m_effect.Advance(step);
}

void CMenuStaticCompleteDescText::Draw(Context& context)
{
    if (!HasStarted())
        return;
    for (const float opacity : kShrinkPassOpacities)
    {
        DrawLetters(context, m_effect, GetClientRect().ToRectF(), kCentred | Graphics::TextFlag::WordWrap,
                    PackedWhiteWithAlpha(opacity));
    }
}

void CMenuStaticWithZoom::SetZoom(float zoom, CVector2 center)
{
    m_zoom = zoom;
    m_zoomCenter = center;
}

void CMenuStaticWithZoom::Draw(Context& context)
{
    Graphics::CGraphics& graphics = context.GetGraphics();
    const CMatrix23 view = graphics.GetTransform2D().matrix;
    graphics.SetTransform2D(view * CMatrix23::Translation(m_zoomCenter) * CMatrix23::Scaling(m_zoom, m_zoom) *
                            CMatrix23::Translation(-m_zoomCenter));
    CMenuStatic::Draw(context);
    graphics.SetTransform2D(view);
}

void CMenuStaticResizable::Draw(Context& context)
{
    const Graphics::CDrawParams* sprite = GetControlSprite(*this);
    if (!sprite)
        return;
    context.EnableBlend();
    DrawNinePart(*sprite, GetClientRect(), context.GetDrawList());
    context.Flush();
}
