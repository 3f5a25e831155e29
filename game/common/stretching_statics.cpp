#include "game/common/stretching_statics.h"

#include "engine/controls/control_text.h"
#include "engine/controls/controls_manager.h"
#include "game/common/control_caption.h"
#include "game/common/screen_drawing.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;
using namespace Engine::Controls;
using namespace Engine::Graphics;

namespace
{

int32_t WidthOf(const CDrawParams* piece)
{
    return piece ? piece->GetFrameWidth() : 0;
}

} // namespace

CPuzzleResizableStatic::CPuzzleResizableStatic()
{
    SetColor({1, 1, 1, 1});
    SetNoClip(true);
}

void CPuzzleResizableStatic::MeasureText(std::string_view text, float reduction)
{
    CTextObject layout(GetManager().GetGraphics());
    layout.SetFont(GetFont());
    const auto boxWidth = static_cast<float>(GetClientRect().Width());
    // Without the alignment, whose indent would count as width.
    const float width = layout.MeasureText(text, boxWidth, TextLayoutFromStyle(GetStyle()) & TextFlag::WordWrap).x;
    m_measuredWidth = FloatToInt(std::floor(width - reduction));
}

CRect CPuzzleResizableStatic::GetPlateRect() const
{
    const CRect& box = GetClientRect();
    const int32_t growth = m_measuredWidth ? *m_measuredWidth : MeasureLine(GetFont(), GetWideText()).x;
    return {-growth / 2, 0, box.Width() + growth - growth / 2, box.Height()};
}

CRect CPuzzleResizableStatic::GetPlateScreenRect() const
{
    CRect plate = GetPlateRect();
    plate.Offset(WindowToClientRect(GetScreenRect()).TopLeft());
    return plate;
}

void CPuzzleResizableStatic::Draw(CControlsDrawContext& context)
{
    const CRect& box = GetClientRect();
    if (const CPlaceSpriteNode* plate = GetSpriteNode())
    {
        DrawThreeSliceBar(context.GetDrawList(), m_plateRect.value_or(box), GetColor(), *plate->GetDrawParams());
        context.Flush();
    }

    m_plateRect = GetPlateRect();
    DrawTextInBox(PrepareCaption(context, *this), GetText(), box, TextLayoutFromStyle(GetStyle()));
    context.Flush();
}

CPuzzleBaloonStatic::CPuzzleBaloonStatic()
{
    SetColor({1, 1, 1, 1});
    SetNoClip(true);
}

void CPuzzleBaloonStatic::SetTail(Tail tail, bool centered)
{
    m_tail = tail;
    m_tailCentered = centered;
}

int32_t CPuzzleBaloonStatic::GetTailCenter() const
{
    const int32_t width = GetClientRect().Width();
    if (m_tailCentered)
        return width / 2;
    return m_tail == Tail::Left ? width / 3 : width / 3 * 2;
}

void CPuzzleBaloonStatic::Draw(CControlsDrawContext& context)
{
    const auto draw = [&](const CDrawParams* piece, int32_t x, int32_t stretch = 1) {
        if (piece && stretch > 0)
            context.GetDrawList().DrawScaledXYAtColoredEx(*piece, {x, 0}, static_cast<float>(stretch), 1,
                                                          GetColor().ToRGBA(), DrawFlag::AlphaBlend);
    };
    int32_t x = WidthOf(m_pieces.leftCap);
    const int32_t end = GetClientRect().Width() - WidthOf(m_pieces.rightCap);

    draw(m_pieces.leftCap, 0);
    if (m_tail != Tail::None)
    {
        const CDrawParams* tail = m_tail == Tail::Left ? m_pieces.leftTail : m_pieces.rightTail;
        const int32_t tailX = GetTailCenter() - WidthOf(tail) / 2;
        draw(m_pieces.stretch, x, tailX - x);
        draw(tail, tailX);
        x = tailX + WidthOf(tail);
    }
    draw(m_pieces.stretch, x, end - x);
    draw(m_pieces.rightCap, end);
    context.Flush();
}
