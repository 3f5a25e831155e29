#include "engine/controls/list_item.h"

#include "engine/controls/control_text.h"
#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"
#include "engine/controls/list.h"

namespace Engine::Controls
{
namespace
{

constexpr int32_t kExpandBoxMargin = 2;
constexpr int32_t kExpandBoxSize = 8;

Graphics::DrawFlags GetDrawFlags(const CList& list)
{
    return list.IsSmooth() ? Graphics::DrawFlag::Smooth : Graphics::DrawFlag::None;
}

void DrawStrip(CControlsDrawContext& context, std::initializer_list<CPoint> points)
{
    context.GetLineList().BeginStrip();
    for (const CPoint point : points)
        context.AddLinePoint(point.x, point.y);
    context.GetLineList().EndStrip();
}

} // namespace

CListItem::CListItem(CList& owner) : m_owner(owner) {}

CListItem::~CListItem() = default;

void CListItem::Draw(CControlsDrawContext& context)
{
    DrawLabel(context, 0, Palette::Navy);
}

void CListItem::DrawLabel(CControlsDrawContext& context, int32_t indent, uint32_t highlight) const
{
    DrawItemLabel(context, m_owner.GetFont(), m_text, {indent, 0, m_rect.Width(), m_rect.Height()},
                  m_owner.GetSelectedItem() == this, highlight, GetDrawFlags(m_owner));
}

CPoint CListItem::Measure() const
{
    return MeasureLine(m_owner.GetFont(), ToWide(m_text));
}

bool CListItem::IsSelectable() const
{
    return true;
}

void CListItem::OnClick(int32_t, int32_t)
{
    if (!m_embeddedFactory)
        return;
    m_embedded = m_embeddedFactory();
    if (m_embedded)
        m_embedded->Attach(*this);
}

void CListItem::DestroyEmbedded()
{
    m_embedded.reset();
}

int32_t CListRowItem::GetDepth() const
{
    return m_parentRow ? m_parentRow->GetDepth() + 1 : 0;
}

bool CListRowItem::IsShown() const
{
    return !m_parentRow || (!m_parentRow->HasFlag(RowFlag::Collapsed) && m_parentRow->IsShown());
}

CRect CListRowItem::GetExpandBox(int32_t middle) const
{
    const int32_t left = kIndent * GetDepth() + kExpandBoxMargin;
    return {left, middle - kExpandBoxSize / 2, left + kExpandBoxSize, middle + kExpandBoxSize / 2};
}

void CListRowItem::Draw(CControlsDrawContext& context)
{
    const ControlsLook& look = context.GetManager().GetLook();
    int32_t indent = 0;
    if (GetOwner().HasStyle(ListStyle::Tree))
    {
        indent = kIndent * GetDepth();
        context.Fill(0, 0, indent, GetRect().Height(), look.GetColor(LookColor::Face), GetDrawFlags(GetOwner()));
        if (HasFlag(RowFlag::Parent))
        {
            DrawExpandBox(context);
            indent += kIndent;
        }
    }
    DrawLabel(context, indent, look.GetColor(LookColor::Selection));
}

void CListRowItem::DrawExpandBox(CControlsDrawContext& context) const
{
    const int32_t middle = GetRect().Height() / 2;
    const auto [left, top, right, bottom] = GetExpandBox(middle);
    const int32_t center = (left + right) / 2;

    context.Flush();
    DrawStrip(context, {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
    DrawStrip(context, {{left + 2, middle}, {right - 1, middle}});
    if (HasFlag(RowFlag::Collapsed))
        DrawStrip(context, {{center, top + 2}, {center, bottom - 1}});
    context.GetLineList().Flush();
}

} // namespace Engine::Controls
