#include "game/common/puzzle_static.h"

#include "engine/controls/control_text.h"
#include "engine/controls/controls_drawing.h"
#include "engine/graphics/font.h"
#include "engine/graphics/graphics.h"
#include "game/common/control_caption.h"
#include "game/common/screen_drawing.h"
#include "sdk/place/place_sprite_node.h"

#include <numbers>

using namespace Engine;
using namespace Engine::Controls;
using namespace Engine::Graphics;

namespace
{

// The result picture. Speeds are in half turns per second, angles in radians.
constexpr double kSwaySpeed = 0.3;
constexpr double kPulseSpeed = 0.35;
constexpr float kPictureSway = 0.2f;
constexpr float kGlowSway = 0.15f;
constexpr float kGlowScale = 2.1f;
constexpr CPoint kGlowOffset{8, 15};

/// The soft rim of the crystal menu's sprite, through which the mouse falls.
constexpr float kCrystalMenuRim = 20;

CPoint CenterOf(const CRect& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

float Wave(double speed, double time)
{
    return static_cast<float>(std::sin(speed * std::numbers::pi * time));
}

} // namespace

CPuzzleStatic::CPuzzleStatic()
{
    SetColor({1, 1, 1, 1});
    SetNoClip(true);
}

void CPuzzleStatic::LoadProperties()
{
    CStatic::LoadProperties();
    LoadProperty("new_line_step", m_newLineStep);
    LoadProperty("new_line_interval", m_newLineInterval);
    LoadProperty("text_left_margin", m_textMargin.x);
    LoadProperty("text_top_margin", m_textMargin.y);
}

void CPuzzleStatic::Draw(CControlsDrawContext& context)
{
    if (DrawSprite(context) || !GetFont())
        return;

    CTextObject& text = PrepareCaption(context, *this);
    const float fontLineHeight = text.lineHeight;
    if (m_newLineStep != kUnset)
        text.lineHeight = static_cast<float>(m_newLineStep);
    if (m_newLineInterval != kUnset)
        text.lineHeight = static_cast<float>(GetFont()->GetLineHeight() + m_newLineInterval);

    CRect box = GetClientRect();
    box.Offset(m_textMargin);
    if (m_shrinkToFit)
    {
        const float scale = GetTextScale();
        const TextFlags flags = TextLayoutFromStyle(GetStyle()) & ~TextFlag::WordWrap;
        const bool fromTop = (flags & (TextFlag::VCenter | TextFlag::Bottom)) == 0;
        const float drop = fromTop ? text.lineHeight * (1 - scale) / 2 : 0;
        text.Layout(GetText().AsView(), box.TopLeft().ToVector2() + CVector2(0, drop), box.Size().ToVector2(),
                    {scale, scale}, flags);
    }
    else
    {
        DrawTextInBox(text, GetText(), box, TextLayoutFromStyle(GetStyle()));
    }
    context.Flush();
    text.lineHeight = fontLineHeight;
}

float CPuzzleStatic::GetTextScale() const
{
    if (!m_shrinkToFit || !GetFont())
        return 1;
    const auto width = static_cast<float>(Engine::Controls::MeasureLine(GetFont(), GetWideText().AsView()).x);
    const auto room = static_cast<float>(GetClientRect().Width());
    return width > room ? room / width : 1;
}

bool CPuzzleStatic::DrawSprite(CControlsDrawContext& context)
{
    if (m_pictureMode)
    {
        DrawCenteredPicture(context);
        return true;
    }
    if (!SelectImageFrame())
        return false;
    CControlsDrawing::DrawPlaceObjectAt(*GetPlaceObject(), context.GetDrawList(), 0, 0, GetColor().a);
    context.Flush();
    return true;
}

void CPuzzleStatic::DrawCenteredPicture(CControlsDrawContext& context)
{
    if (!SelectImageFrame())
        return;
    context.GetDrawList().DrawCenteredAtColoredEx(*GetSpriteNode()->GetDrawParams(), CenterOf(GetClientRect()),
                                                  GetColor().ToRGBA(), DrawFlag::SmoothBlend);
    context.Flush();
}

void CPuzzleHOResultStatic::SetScale(float scale, float swing)
{
    m_scale = scale;
    m_scaleSwing = swing;
}

void CPuzzleHOResultStatic::SetPicture(const CDrawParams* sprite, int frame)
{
    m_picture = sprite;
    m_pictureFrame = sprite ? std::min(frame, sprite->GetFrameCount() - 1) : 0;
}

void CPuzzleHOResultStatic::Draw(CControlsDrawContext& context)
{
    if (!m_picture && !SelectImageFrame())
        return;
    const CDrawParams& sprite = m_picture ? *m_picture : *GetSpriteNode()->GetDrawParams();
    const int shown = m_picture ? m_pictureFrame : sprite.GetFrame();
    const CPoint center = CenterOf(GetClientRect());
    const float sway = Wave(kSwaySpeed, m_time);
    const auto draw = [&](int frame, CPoint at, float angle, float scale) {
        DrawItem item = sprite.At(at).WithFrame(frame).Colored(GetColor().ToRGBA());
        context.GetDrawList().Draw(item.Centered().Rotated(angle).Scaled(scale, scale).Smooth());
        context.Flush();
    };
    draw(std::min(shown + 1, sprite.GetFrameCount() - 1), center + kGlowOffset, sway * kGlowSway, kGlowScale);
    draw(shown, center, sway * kPictureSway, m_scale + m_scaleSwing * Wave(kPulseSpeed, m_time));
}

bool CQuestCrystalMenu::IsTransparentAt(int32_t x, int32_t y)
{
    const CPoint size = GetPlaceObject() ? GetPlaceObject()->GetObject().GetScreenSize() : GetRect().Size();
    const CVector2 beyond = (CPoint(x, y) - size).ToVector2() - m_offset;
    return beyond.x > -kCrystalMenuRim || beyond.y > -kCrystalMenuRim;
}

void CQuestCrystalMenu::Draw(CControlsDrawContext& context)
{
    CGraphics& graphics = context.GetGraphics();
    const ScopedTransform moved(graphics, graphics.GetTransform2D().matrix * CMatrix23::Translation(m_offset));
    DrawSprite(context);
    DrawCrystals(context);
    DrawTextInBox(PrepareCaption(context, *this), GetText(), GetClientRect(), TextLayoutFromStyle(GetStyle()));
    context.Flush();
}

void CQuestCrystalMenu::DrawCrystals(CControlsDrawContext& context) const
{
    if (!m_crystalGroup)
        return;
    const PlaceNodeList crystals = m_crystalGroup->GetChildren();
    for (int index = 0; index < std::min(m_crystalCount, crystals.GetCount()); ++index)
    {
        CPlaceObjectNode& crystal = crystals[index];
        if (const CDrawParams* sprite = crystal.IsSprite() ? crystal.AsSpriteObject().GetDrawParams() : nullptr)
            context.GetDrawList().DrawCenteredAtFColoredSmooth(*sprite, crystal.GetCenter(), kPackedWhite);
    }
    context.Flush();
}
