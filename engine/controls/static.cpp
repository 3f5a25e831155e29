#include "engine/controls/static.h"

#include "engine/controls/control_text.h"
#include "engine/controls/controls_drawing.h"
#include "engine/controls/draw_context.h"
#include "sdk/place/place_sprite_node.h"

namespace Engine::Controls
{
namespace
{

namespace TextFlag = Graphics::TextFlag;

uint32_t VerticalLayout(uint32_t style)
{
    if (style & StaticStyle::Top)
        return TextFlag::None;
    return style & StaticStyle::Bottom ? TextFlag::Bottom : TextFlag::VCenter;
}

uint32_t HorizontalLayout(uint32_t style)
{
    switch (style & (StaticStyle::Left | StaticStyle::Right | StaticStyle::Middle))
    {
    case 0:
        return TextFlag::Center;
    case StaticStyle::Right:
        return TextFlag::Right;
    case StaticStyle::Middle:
        return TextFlag::Justify;
    default:
        return TextFlag::None;
    }
}

} // namespace

uint32_t TextLayoutFromStyle(uint32_t style)
{
    return VerticalLayout(style) | HorizontalLayout(style) | (style & StaticStyle::WordWrap ? TextFlag::WordWrap : 0);
}

CStatic::CStatic()
{
    SetColor({0.0f, 0.0f, 0.0f, 1.0f});
}

void CStatic::LoadProperties()
{
    CBaseControl::LoadProperties();
    LoadTextAlignmentProperties();
}

void CStatic::AdjustFrameRect(CRect&) const {}

bool CStatic::MessageHandler(ControlMessage& message)
{
    return message.type != MessageType::SetFocus && CBaseControl::MessageHandler(message);
}

bool CStatic::SelectImageFrame()
{
    CPlaceSpriteNode* sprite = GetSpriteNode();
    if (sprite && m_imageIndex >= 0)
        sprite->SetFrame(m_imageIndex);
    return sprite != nullptr;
}

void CStatic::Draw(CControlsDrawContext& context)
{
    if (SelectImageFrame())
    {
        context.EnableBlend();
        CControlsDrawing::DrawPlaceObjectAt(*GetPlaceObject(), context.GetDrawList(), 0, 0, 1.0f);
        context.Flush();
    }

    if (Graphics::CFont* font = GetFont())
    {
        context.EnableBlend();
        Graphics::CTextObject& text = context.GetTextObject();
        text.SetFont(font);
        text.color = GetColor().ToRGBA();
        DrawTextInBox(text, GetText(), GetClientRect(), TextLayoutFromStyle(GetStyle()));
        context.Flush();
    }
}

} // namespace Engine::Controls
