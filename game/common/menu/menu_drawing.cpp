#include "game/common/menu/menu_drawing.h"

#include "engine/controls/base_control.h"
#include "engine/controls/draw_context.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;

namespace
{

constexpr int kParts = 3;

/// Where one of three pieces starts along an axis, and by how much it is stretched.
struct Stretch
{
    int start;
    float scale;
};

std::array<Stretch, kParts> StretchMiddle(int from, int to, int first, int middle, int last)
{
    const float scale = middle > 0 ? static_cast<float>(to - from - first - last) / static_cast<float>(middle) : 0.0f;
    return {{{from, 1.0f}, {from + first, scale}, {to - last, 1.0f}}};
}

std::array<Stretch, kParts> StretchColumns(const Graphics::CDrawParams& sprite, int firstFrame, const CRect& rect)
{
    const auto width = [&](int part) { return GetSpriteFrameSize(sprite, firstFrame + part).x; };
    return StretchMiddle(rect.left, rect.right, width(0), width(1), width(2));
}

bool IsDrawable(const Graphics::CDrawParams& sprite, int frame)
{
    const CPoint size = GetSpriteFrameSize(sprite, frame);
    return size.x > 0 && size.y > 0;
}

} // namespace

uint32_t MultiplyAlpha(uint32_t color, float factor)
{
    return WithAlpha(color, FloatToInt<uint8_t>(AlphaOf(color) / 255.0f * factor * 255.0f));
}

Graphics::CDrawParams* GetControlSprite(const Controls::CBaseControl& control)
{
    const CPlaceSpriteNode* node = control.GetSpriteNode();
    return node ? node->GetDrawParams() : nullptr;
}

CPoint GetSpriteFrameSize(const Graphics::CDrawParams& sprite, int frame)
{
    return frame >= 0 && frame < sprite.GetFrameCount() ? sprite.GetFrameSize(frame) : CPoint();
}

void DrawThreePart(const Graphics::CDrawParams& sprite, Graphics::CDrawList& list, int firstFrame, uint32_t color,
                   const CRect& rect)
{
    constexpr int kMiddle = 1;
    const auto columns = StretchColumns(sprite, firstFrame, rect);
    for (int part = 0; part < kParts; ++part)
    {
        if (!IsDrawable(sprite, firstFrame + part))
            continue;
        Graphics::DrawItem item = sprite.At(columns[part].start, rect.top);
        item.WithFrame(firstFrame + part).Colored(color);
        list.Draw(part == kMiddle ? item.Scaled(columns[part].scale, 1.0f).Smooth() : item);
    }
}

void DrawControlText(Controls::CControlsDrawContext& context, const Controls::CBaseControl& control, const CRectF& box,
                     Graphics::TextFlags flags, uint32_t color,
                     const std::function<void(std::vector<Graphics::TextGlyph>& glyphs)>& shape)
{
    if (!control.GetFont())
        return;

    Graphics::CTextObject text(context.GetDrawList());
    text.SetFont(control.GetFont());
    text.color = color;
    text.keepGlyphs = true;
    context.EnableBlend();
    text.LayoutInRect(control.GetText().AsView(), box.left, box.top, box.right, box.bottom, flags,
                      Graphics::DrawFlag::Smooth);
    shape(text.glyphs);
    text.Draw();
}

void DrawNinePart(const Graphics::CDrawParams& sprite, const CRect& rect, Graphics::CDrawList& list)
{
    const auto height = [&](int row) { return GetSpriteFrameSize(sprite, row * kParts).y; };
    const auto rows = StretchMiddle(rect.top, rect.bottom, height(0), height(1), height(2));
    const auto columns = StretchColumns(sprite, 0, rect);
    for (int frame = 0; frame < kParts * kParts; ++frame)
    {
        const Stretch& x = columns[frame % kParts];
        const Stretch& y = rows[frame / kParts];
        if (IsDrawable(sprite, frame))
            list.Draw(sprite.At(x.start, y.start).WithFrame(frame).Scaled(x.scale, y.scale).Smooth());
    }
}
