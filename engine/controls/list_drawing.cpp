#include "engine/controls/controls_drawing.h"
#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"
#include "engine/controls/list.h"

namespace Engine::Controls
{

void CList::Draw(CControlsDrawContext& context)
{
    RecalcLayout();
    context.EnableBlend();
    context.Fill(GetClientRect(), GetManager().GetLook().GetColor(LookColor::Window));
    DrawCells(context);
    if (HasStyle(ListStyle::Grid))
        DrawGrid(context);
    context.Flush();
    CBaseControl::Draw(context);
}

void CList::DrawCells(CControlsDrawContext& context) const
{
    const int32_t top = GetScrollTop();
    for (CListRowItem* row : GetRowsInView())
    {
        for (CListItem* cell = row; cell; cell = cell->GetNextCell())
        {
            const CRect& rect = cell->GetRect();
            CControlsDrawing::PushClipRect(context, rect.left, rect.top - top, {0, 0, rect.Width(), rect.Height()});
            cell->Draw(context);
            CControlsDrawing::PopClipRect(context);
        }
    }
}

void CList::DrawGrid(CControlsDrawContext& context) const
{
    const uint32_t color = GetManager().GetLook().GetColor(LookColor::Face);
    const int32_t top = GetScrollTop();
    for (const CListRowItem* row : GetRowsInView())
    {
        const CRect& rect = row->GetRect();
        for (const CListItem* cell = row->GetNextCell(); cell; cell = cell->GetNextCell())
            context.Fill(cell->GetRect().left - 1, rect.top - top, 1, rect.Height(), color);
        context.Fill(0, rect.bottom - top, GetClientRect().Width(), 1, color);
    }
}

} // namespace Engine::Controls
