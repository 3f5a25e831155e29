#include "engine/controls/button.h"
#include "engine/controls/control_text.h"
#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"
#include "sdk/place/place_sprite_node.h"

namespace Engine::Controls
{
namespace
{

enum SpriteFrame
{
    kNormalFrame,
    kFocusedFrame,
    kPressedFrame,
    kDisabledFrame,
};

SpriteFrame ChoosePushButtonFrame(const CButton& button)
{
    if (button.HasStyle(Style::Disabled))
        return kDisabledFrame;
    if (button.IsPressed())
        return kPressedFrame;
    return button.IsFocused() ? kFocusedFrame : kNormalFrame;
}

} // namespace

void CButton::Draw(CControlsDrawContext& context)
{
    if (GetSpriteNode())
    {
        DrawSpriteFace(context);
    }
    else if (m_frameControl != FrameControl::None)
    {
        CRect rect = GetClientRect();
        const uint32_t state = m_frameControlState | (m_pressed ? FrameState::Pushed : 0);
        GetManager().GetDrawing().DrawFrameControl(context, rect, m_frameControl, state);
    }
    else if (IsPushButton())
    {
        DrawPushFace(context);
    }
    else
    {
        DrawCheckFace(context);
    }
    context.Flush();
}

void CButton::DrawSpriteFace(CControlsDrawContext& context)
{
    if (!IsPushButton() && !HasStyle(Style::Checked))
        return;

    CPlaceSpriteNode& sprite = *GetSpriteNode();
    const int frame = IsPushButton() ? ChoosePushButtonFrame(*this) : kNormalFrame;
    sprite.SetFrame(frame < sprite.GetDrawParams()->GetFrameCount() ? frame : kNormalFrame);
    context.EnableBlend();
    CControlsDrawing::DrawPlaceObjectAt(sprite, context.GetDrawList(), 0, 0, 1.0f);
}

void CButton::DrawPushFace(CControlsDrawContext& context)
{
    GetManager().GetDrawing().DrawButtonFace(context, GetClientRect(), m_pressed);
    Graphics::CFont* font = GetFont();
    if (!font)
        return;

    const int32_t push = m_pressed || HasStyle(Style::Checked) ? 1 : 0;
    CRect box = GetClientRect();
    box.Offset(push, (box.Height() - font->GetLineHeight()) / 2 + push);

    context.EnableBlend();
    Graphics::CTextObject& text = context.GetTextObject();
    text.SetFont(font);
    text.color = Palette::Black;
    DrawTextInBox(text, GetText(), box, Graphics::TextFlag::Center);
}

void CButton::DrawCheckFace(CControlsDrawContext& context)
{
    const int32_t height = GetClientRect().Height();
    context.Fill(GetClientRect(), Palette::Face);
    context.EnableBlend();

    const bool radio = (GetStyle() & ButtonStyle::KindMask) == ButtonStyle::Radio;
    const uint32_t state = (radio ? FrameState::ButtonRadio : FrameState::ButtonCheck) |
                           (HasStyle(Style::Checked) ? FrameState::Checked : 0) |
                           (m_pressed ? FrameState::Inactive : 0);
    CControlsDrawing& drawing = GetManager().GetDrawing();
    CRect glyph = drawing.MeasureFrameControl(FrameControl::Button, state);
    glyph.Offset(0, (height - glyph.Height()) / 2);

    if (Graphics::CFont* font = GetFont())
    {
        const CPoint position(glyph.Width() + glyph.Width() / 2, (height - font->GetLineHeight()) / 2);
        context.DrawText(font, GetWideText(), position, Palette::Black);
    }
    drawing.DrawFrameControl(context, glyph, FrameControl::Button, state);
}

} // namespace Engine::Controls
