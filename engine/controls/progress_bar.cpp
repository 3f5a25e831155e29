#include "engine/controls/progress_bar.h"

#include "engine/controls/draw_context.h"
#include "engine/controls/range_scale.h"
#include "sdk/place/place_sprite_node.h"

#include <algorithm>

namespace Engine::Controls
{

void CProgressBar::SetRange(int32_t minimum, int32_t maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    SetPosition(m_position);
}

void CProgressBar::SetPosition(int32_t position)
{
    m_position = std::clamp(position, m_minimum, m_maximum);
}

void CProgressBar::Draw(CControlsDrawContext& context)
{
    if (const CPlaceSpriteNode* node = GetSpriteNode())
        DrawBar(context, *node->GetDrawParams());
    CBaseControl::Draw(context);
}

void CProgressBar::DrawBar(CControlsDrawContext& context, Graphics::CDrawParams& sprite) const
{
    using namespace Graphics::DrawFlag;
    const CPoint size = GetClientRect().Size();
    const int32_t filled = PositionToPixels(m_position, m_minimum, m_maximum, size.x);
    const auto drawSlice = [&](int frame, int32_t left, int32_t right, Graphics::DrawFlags flags) {
        sprite.SetFrame(frame);
        if (left < right)
            context.GetDrawList().DrawCroppedAtXYEx(sprite, left, left, right - left, size.y, flags);
        context.Flush();
    };

    if (sprite.GetFrameCount() == 1)
    {
        drawSlice(0, 0, filled, AlphaBlend);
    }
    else if (sprite.GetFrameCount() == 2)
    {
        drawSlice(0, 0, filled, AlphaBlend | TileX | TileY);
        drawSlice(1, filled, size.x, AlphaBlend | TileX | TileY);
    }
}

} // namespace Engine::Controls
