#include "game/common/menu/menu_button_kinds.h"

#include "engine/controls/control_text.h"
#include "engine/controls/draw_context.h"
#include "engine/controls/static.h"
#include "game/common/menu/menu_drawing.h"

using namespace Engine;
using namespace Engine::Controls;

namespace
{

constexpr int kFramesPerLook = 3;
constexpr uint32_t kDisabledTextColor = 0xFF7F7F7F;

int CheckFrame(const CBaseControl& button)
{
    return button.HasStyle(Style::Checked) ? 1 : 0;
}

void DrawBlended(CControlsDrawContext& context, const Graphics::DrawItem& item)
{
    context.EnableBlend();
    context.GetDrawList().Draw(item);
    context.Flush();
}

} // namespace

void CMenuResizebleButton::Draw(Context& context)
{
    CRect face = GetClientRect();
    face.left -= m_overhang;
    face.right += m_overhang;
    DrawFace(context, face);

    CRectF box = face.ToRectF();
    box.left += static_cast<float>(DrawIcon(context));
    box.Offset(GetPressedGlow(), GetPressedGlow());
    DrawCaption(context, box, LooksDisabled() ? kDisabledTextColor : kPackedWhite, m_pulses ? 1.0f + GetPulse() : 1.0f);
}

void CMenuResizebleButton::DrawFace(Context& context, const CRect& rect) const
{
    const Graphics::CDrawParams* sprite = GetControlSprite(*this);
    if (!sprite)
        return;

    const int lastLook = (sprite->GetFrameCount() - 1) / kFramesPerLook;
    const auto drawLook = [&](int look, float opacity) {
        if (opacity <= 0.0f)
            return;
        const int firstFrame = lastLook == kNormalLook ? 0 : look * kFramesPerLook;
        DrawThreePart(*sprite, context.GetDrawList(), firstFrame, PackedWhiteWithAlpha(opacity), rect);
        context.Flush();
    };

    context.EnableBlend();
    if (LooksDisabled())
        return drawLook(std::min<int>(lastLook, kDisabledLook), 1.0f);
    drawLook(kNormalLook, 1.0f);
    drawLook(kHoverLook, GetHoverGlow());
    drawLook(kPressedLook, GetPressedGlow());
}

CPoint CMenuTextButton::GetContentSize(bool withMargins) const
{
    return AddMargins(MeasureControlText(), withMargins);
}

void CMenuTextButton::Draw(Context& context)
{
    Graphics::CFont* font = IsHovered() && m_hoverFont ? m_hoverFont.Get() : GetFont();
    if (!font)
        return;

    Graphics::CTextObject& text = context.GetTextObject();
    text.SetFont(font);
    text.color = GetTextColor();
    context.EnableBlend();
    DrawTextInBox(text, GetText(), GetClientRect(), TextLayoutFromStyle(GetStyle()), Graphics::DrawFlag::Smooth);
    context.Flush();
}

void CMenuCheckButton::PostCreate()
{
    SetStyleBits(ButtonStyle::Check, true);
}

void CMenuCheckButton::Draw(Context& context)
{
    if (GetSpriteNode())
        DrawPlacedFrame(context, CheckFrame(*this), 1.0f);
}

void CMenuRadioButton::PostCreate()
{
    SetStyleBits(ButtonStyle::Radio, true);
}

void CMenuRadioButton::Draw(Context& context)
{
    const Graphics::CDrawParams* sprite = GetControlSprite(*this);
    const int frame = CheckFrame(*this);
    if (!sprite || frame >= sprite->GetFrameCount())
        return;
    const CPoint corner = GetRect().Size() - sprite->GetFrameSize(frame);
    DrawBlended(context, sprite->At(corner).WithFrame(frame).Colored(GetColor().ToRGBA()).Smooth());
}

void CMenuExtrasButton::Draw(Context& context)
{
    DrawSpriteLayers(context);
    if (m_icon && m_icon->GetFrameCount() > 0)
    {
        const int frame = std::clamp(m_iconFrame, 0, m_icon->GetFrameCount() - 1);
        const CPoint center = GetRect().Size() / 2 + CPoint(0, m_iconShiftY);
        DrawBlended(context, m_icon->At(center).WithFrame(frame).Centered().Smooth());
    }

    CRect box = GetClientRect();
    box.left += m_textShift.x;
    box.Offset(0, m_textShift.y);
    DrawCaption(context, box.ToRectF(), GetTextColor(), 1.0f);
}

void CMenuSocialButton::Draw(Context& context)
{
    if (const Graphics::CDrawParams* sprite = GetControlSprite(*this))
        DrawBlended(context, sprite->At(GetRect().Size() / 2).Centered().Colored(GetColor().ToRGBA()));
}
