#include "game/common/menu/menu_list.h"

#include "engine/controls/control_text.h"
#include "engine/controls/controls_drawing.h"
#include "engine/controls/draw_context.h"
#include "game/common/menu/menu_drawing.h"

using namespace Engine;
using namespace Engine::Controls;

namespace
{

constexpr CPoint kHighlightOffset(-8, -4);

} // namespace

std::unique_ptr<CListRowItem> CPlayersList::CreateItem()
{
    return std::make_unique<CPlayersListItem>(*this);
}

void CPlayersList::Draw(CControlsDrawContext& context)
{
    RecalcLayout();
    context.EnableBlend();
    for (CListRowItem* row : GetRowsInView())
    {
        const CRect& rect = row->GetRect();
        CControlsDrawing::PushClipRect(context, rect.left, rect.top - GetScrollTop(),
                                       {0, 0, rect.Width(), rect.Height()});
        row->Draw(context);
        CControlsDrawing::PopClipRect(context);
    }
}

void CPlayersListItem::Draw(CControlsDrawContext& context)
{
    const bool selected = m_list.GetSelectedItem() == this;
    if (const Graphics::CDrawParams* highlight = selected ? GetControlSprite(m_list) : nullptr)
    {
        context.GetDrawList().Draw(highlight->At(kHighlightOffset).Colored(m_list.GetColor().ToRGBA()));
        context.Flush();
    }

    Graphics::CTextObject& text = context.GetTextObject();
    text.SetFont(selected ? m_list.GetSelectedFont() : m_list.GetFont());
    text.color = kPackedWhite;
    DrawTextInBox(text, GetText(), {0, 0, m_list.GetClientRect().Width(), GetRect().Height()},
                  Graphics::TextFlag::Center, Graphics::DrawFlag::Smooth);
    context.Flush();
}
