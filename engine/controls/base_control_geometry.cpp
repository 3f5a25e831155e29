#include "engine/controls/base_control.h"
#include "engine/controls/control_frame.h"
#include "engine/controls/controls_manager.h"

namespace Engine::Controls
{
namespace
{

HitCode HitTestSizingEdges(const CRect& inside, int32_t x, int32_t y)
{
    using enum HitCode;
    constexpr HitCode kParts[3][3] = {
        {TopLeft, Top, TopRight}, {Left, Client, Right}, {BottomLeft, Bottom, BottomRight}};
    const int row = y < inside.top ? 0 : y >= inside.bottom ? 2 : 1;
    const int column = x < inside.left ? 0 : x < inside.right ? 1 : 2;
    return kParts[row][column];
}

} // namespace

void CBaseControl::SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    SetRect({left, top, right, bottom});
}

void CBaseControl::SetRect(const CRect& rect)
{
    m_movedOffset += rect.TopLeft() - m_rect.TopLeft();
    m_rect = rect;

    const CPoint oldSize = m_clientRect.Size();
    const CPoint size = WindowToClientRect(m_rect).Size();
    m_clientRect = {0, 0, size.x, size.y};
    if (size != oldSize)
        OnSize(size.x, size.y);
}

CRect CBaseControl::GetScreenRect() const
{
    CRect rect = m_rect;
    if (HasStyle(Style::Child) && m_parent)
        rect.Offset(m_parent->GetScreenRect().TopLeft() + m_parent->m_clientOffset);
    return rect;
}

void CBaseControl::AdjustFrameRect(CRect& rect) const
{
    rect = Shrunk(rect, -GetEdgeThickness(m_style));
    if (HasStyle(Style::Caption) && m_manager)
        rect.top -= m_manager->GetLook().captionHeight;
}

CRect CBaseControl::WindowToClientRect(const CRect& window) const
{
    CRect grown = window;
    AdjustFrameRect(grown);
    return {2 * window.left - grown.left, 2 * window.top - grown.top, 2 * window.right - grown.right,
            2 * window.bottom - grown.bottom};
}

CBaseControl* CBaseControl::ChildFromPoint(int32_t x, int32_t y)
{
    if (!IsVisible(true))
        return nullptr;

    for (auto entry = m_children.rbegin(); entry != m_children.rend(); ++entry)
    {
        CBaseControl& child = **entry;
        const bool reachesOutside = !child.HasStyle(Style::Child) || child.HasStyle(Style::ChildrenOutside);
        if (!reachesOutside && !PointInRect(child.GetScreenRect(), x, y))
            continue;
        if (CBaseControl* found = child.ChildFromPoint(x, y))
            return found;
    }

    const CRect rect = GetScreenRect();
    const bool hit =
        !HasStyle(Style::HitTransparent) && PointInRect(rect, x, y) && !IsTransparentAt(x - rect.left, y - rect.top);
    return hit ? this : nullptr;
}

HitCode CBaseControl::HitTest(int32_t x, int32_t y)
{
    const CRect inside = Shrunk({0, 0, m_rect.Width(), m_rect.Height()}, GetEdgeThickness(m_style));

    if (HasStyle(Style::CaptionButtons))
    {
        for (const CaptionButton& button : PlaceCaptionButtons(m_manager->GetDrawing(), inside))
        {
            if (PointInRect(button.rect, x, y))
                return button.hitCode;
        }
    }
    if (HasStyle(Style::Caption) && PointInRect(GetCaptionRect(m_manager->GetLook(), inside), x, y))
        return HitCode::Caption;
    return HasStyle(Style::ThickFrame) ? HitTestSizingEdges(inside, x, y) : HitCode::Client;
}

bool CBaseControl::IsTransparentAt(int32_t, int32_t)
{
    return false;
}

void CBaseControl::OnSize(int32_t, int32_t) {}

} // namespace Engine::Controls
