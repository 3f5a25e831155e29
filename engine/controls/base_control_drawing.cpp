#include "engine/controls/base_control.h"
#include "engine/controls/control_frame.h"
#include "engine/controls/controls_drawing.h"
#include "engine/controls/controls_manager.h"
#include "engine/controls/draw_context.h"

namespace Engine::Controls
{
namespace
{

/// Makes the corner of `area` the origin, clipped to what `screenClip` leaves of it. False when nothing would show.
bool EnterArea(CControlsDrawContext& context, const CRect& area, const CRect& screenClip, bool noClip)
{
    CRect clip = area.ClippedTo(screenClip);
    if (clip.IsEmpty() && !noClip)
        return false;
    clip.Offset(-area.TopLeft());
    context.ApplyClip({area.TopLeft(), clip, !noClip});
    return true;
}

/// No control inherits drawing state from the one before it.
void PrepareToPaint(CControlsDrawContext& context)
{
    context.DisableBlend();
    context.GetTextObject().glyphs.clear();
    context.GetTextObject().color = Palette::White;
}

void DrawOutline(CControlsDrawContext& context, const CRect& rect, uint32_t color)
{
    context.Fill(rect.left, rect.top, rect.Width(), 1, color);
    context.Fill(rect.left, rect.bottom - 1, rect.Width(), 1, color);
    context.Fill(rect.left, rect.top + 1, 1, rect.Height() - 2, color);
    context.Fill(rect.right - 1, rect.top + 1, 1, rect.Height() - 2, color);
}

} // namespace

void CBaseControl::SetRedrawFlags(bool redraw)
{
    m_redraw = redraw;
    m_skipRedraw = false;
    if (!IsVisible())
        return;
    for (const auto& child : m_children)
        child->SetRedrawFlags(redraw);
}

void CBaseControl::Draw(CControlsDrawContext& context)
{
    if (!IsVisible())
        return;

    const CControlsDrawContext::ClipState savedClip = context.GetClip();
    const CPoint savedBase = context.GetBaseOffset();
    const CPoint clientOrigin = savedBase + m_rect.TopLeft() + m_clientOffset;
    CRect screenClip = savedClip.rect;
    screenClip.Offset(savedClip.origin);

    for (size_t index = 0; index < m_children.size(); ++index)
    {
        const CRefPointer<CBaseControl> child = m_children[index];
        if (child->m_skipRedraw || !child->IsVisible())
            continue;
        if (child->HasStyle(Style::Child))
            child->DrawAsChild(context, clientOrigin, screenClip);
        else
            child->DrawAsChild(context, {}, m_manager->GetDesktop()->GetRect());
    }

    context.SetBaseOffset(savedBase);
    context.ApplyClip(savedClip);
}

void CBaseControl::DrawAsChild(CControlsDrawContext& context, CPoint base, const CRect& screenClip)
{
    context.SetBaseOffset(base);

    CRect window = m_rect;
    window.Offset(base);
    if (!EnterArea(context, window, screenClip, m_noClip))
        return;
    if (m_redraw)
    {
        PrepareToPaint(context);
        DrawFrame(context);
    }

    CRect client = m_clientRect;
    client.Offset(window.TopLeft() + m_clientOffset);
    if (!EnterArea(context, client, screenClip, m_noClip))
        return;
    if (m_redraw)
    {
        PrepareToPaint(context);
        Draw(context);
    }
    else
    {
        CBaseControl::Draw(context);
    }
    DrawCaret(context);
}

void CBaseControl::DrawCaret(CControlsDrawContext& context) const
{
    if (m_manager->GetCaretOwner() != this || !m_manager->IsCaretVisible() || m_caretRect.IsEmpty())
        return;
    context.Fill(m_caretRect, m_manager->GetLook().caretColor);
    context.Flush();
}

void CBaseControl::DrawFrame(CControlsDrawContext& context)
{
    CControlsDrawing& drawing = m_manager->GetDrawing();
    CRect inside(0, 0, m_rect.Width(), m_rect.Height());

    if (HasStyle(Style::Border))
    {
        DrawOutline(context, inside, Palette::Black);
        inside = Shrunk(inside, kBorderThickness);
    }
    for (const uint32_t edge : {Style::ClientEdge, Style::DialogFrame})
    {
        if (!HasStyle(edge))
            continue;
        drawing.Draw3DBorder(context, inside, edge == Style::ClientEdge);
        inside = Shrunk(inside, k3DBorderThickness);
    }
    if (HasStyle(Style::ThickFrame))
    {
        DrawOutline(context, inside, Palette::Face);
        inside = Shrunk(inside, kBorderThickness);
    }

    if (HasStyle(Style::Caption))
        drawing.DrawCaptionBar(context, GetCaptionRect(m_manager->GetLook(), inside));
    if (HasStyle(Style::CaptionButtons))
    {
        for (CaptionButton& button : PlaceCaptionButtons(drawing, inside))
        {
            const uint32_t pushed = button.hitCode == m_pressedCaptionButton ? FrameState::Pushed : 0;
            drawing.DrawFrameControl(context, button.rect, FrameControl::Caption, button.frameState | pushed);
        }
    }
}

} // namespace Engine::Controls
