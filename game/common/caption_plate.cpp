#include "game/common/caption_plate.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "game/common/screen_drawing.h"

#include <algorithm>

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

CRectF PlateAround(CVector2 center, CVector2 textSize)
{
    const CVector2 margin(CaptionPlate::kMarginX, CaptionPlate::kMarginY);
    return CRectF::FromPoints(center - textSize * 0.5f - margin, center + textSize * 0.5f + margin);
}

} // namespace

CRectF CaptionPlate::Measure(std::string_view text, CVector2 center, float width) const
{
    CTextObject layout(graphics);
    layout.SetFont(font);
    return PlateAround(center, layout.MeasureText(text, width, TextFlag::WordWrap));
}

CVector2 CaptionPlate::Fit(std::string_view text, CVector2 center, float width, const CRectF& bounds) const
{
    const CVector2 half = Measure(text, {0, 0}, width).Size() * 0.5f;
    const auto fit = [](float point, float low, float high, float reach) {
        return reach * 2 > high - low ? (low + high) / 2 : std::clamp(point, low + reach, high - reach);
    };
    return {fit(center.x, bounds.left, bounds.right, half.x), fit(center.y, bounds.top, bounds.bottom, half.y)};
}

void CaptionPlate::Draw(std::string_view text, CVector2 center, float width, float alpha) const
{
    CTextObject layout(graphics);
    layout.SetFont(font);
    const CVector2 size = layout.MeasureText(text, width, TextFlag::WordWrap);
    if (plate && size.x > 0)
    {
        CDrawList list(graphics);
        DrawThreeSliceBar(list, CRect::FromRectF(PlateAround(center, size)), {1, 1, 1, ClampUnit(alpha)}, *plate);
        list.Flush();
    }
    layout.color = PackedWhiteWithAlpha(alpha);
    layout.LayoutInRect(text, center.x - width / 2, center.y - size.y / 2, center.x + width / 2, center.y + size.y / 2,
                        TextFlag::Center | TextFlag::VCenter | TextFlag::WordWrap, DrawFlag::Smooth);
}
