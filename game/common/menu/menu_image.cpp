#include "game/common/menu/menu_image.h"

#include "engine/controls/draw_context.h"
#include "game/common/menu/menu_drawing.h"

using namespace Engine;

void CMenuImage::Draw(Controls::CControlsDrawContext& context)
{
    if (!m_sprite)
    {
        m_sprite = GetControlSprite(*this);
        return;
    }

    const CVector2 frame = m_sprite->GetFrameSize().ToVector2();
    if (frame.x <= 0.0f || frame.y <= 0.0f)
        return;
    const CVector2 size = GetRect().Size().ToVector2();
    context.EnableBlend();
    context.GetDrawList().Draw(m_sprite->At(size / 2).Centered().Scaled(size.x / frame.x, size.y / frame.y).Smooth());
    context.Flush();
}
