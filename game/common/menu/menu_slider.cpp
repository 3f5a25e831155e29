#include "game/common/menu/menu_slider.h"

#include "engine/controls/draw_context.h"
#include "game/common/menu/menu_drawing.h"

using namespace Engine;

namespace
{

constexpr int kTrackFrame = 0;
constexpr int kThumbFrame = 1;
constexpr int kThumbTop = -3;

} // namespace

void CMenuSlider::PostCreate()
{
    CSlider::PostCreate();
    SetArrowSize(0, 0);
}

int32_t CMenuSlider::GetTrackLength() const
{
    const Graphics::CDrawParams* sprite = GetControlSprite(*this);
    return sprite ? GetSpriteFrameSize(*sprite, kTrackFrame).x - GetSpriteFrameSize(*sprite, kThumbFrame).x : 0;
}

void CMenuSlider::Draw(Controls::CControlsDrawContext& context)
{
    const Graphics::CDrawParams* sprite = GetControlSprite(*this);
    if (!sprite)
        return;

    const CPoint track = GetSpriteFrameSize(*sprite, kTrackFrame);
    const CPoint thumb = GetSpriteFrameSize(*sprite, kThumbFrame);
    const int filled = GetThumbOffset() + thumb.x / 2;
    Graphics::CDrawList& list = context.GetDrawList();
    context.EnableBlend();
    if (track.x > 0)
        list.Draw(sprite->At(0, 0).WithFrame(kTrackFrame).Cropped(0, 0, filled, track.y).Smooth());
    context.Flush();
    if (thumb.x > 0)
        list.Draw(sprite->At(GetThumbOffset(), kThumbTop).WithFrame(kThumbFrame).Smooth());
    context.Flush();
}
