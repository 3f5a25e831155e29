#include "engine/graphics/dirty_regions.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/quad_clipping.h"
#include "engine/graphics/render_queue.h"

namespace Engine::Graphics
{
namespace
{

GridBox BoxOf(const Quad& quad)
{
    const CRectF box = CRectF::FromQuad(quad.data());
    return {box.left, box.right, box.top, box.bottom};
}

} // namespace

CDirtyRegions::CDirtyRegions(CGraphics& graphics) : m_graphics(graphics)
{
    Reset();
}

void CDirtyRegions::Record(const Quad& quad, CRefPointer<CTextureHandle> texture)
{
    m_current->Add({quad, std::move(texture), m_graphics.GetRecorderBlend()});
}

void CDirtyRegions::Redraw(bool threeRecorders)
{
    MarkMissing(*m_previous, *m_current);
    MarkMissing(*m_current, *m_previous);
    for (const QuadRecorder::Entry& entry : m_current->GetEntries())
        RedrawQuad(entry.record);

    m_previous->Clear();
    std::swap(m_current, m_previous);
    if (threeRecorders)
        std::swap(m_previous, m_spare);
}

void CDirtyRegions::MarkMissing(const QuadRecorder& quads, const QuadRecorder& from)
{
    for (const QuadRecorder::Entry& entry : quads.GetEntries())
        if (!from.Contains(entry))
            m_grid.SetBoxDirty(BoxOf(entry.record.quad));
}

void CDirtyRegions::RedrawQuad(const QuadRecord& record)
{
    m_rects.clear();
    m_grid.MergeRects(m_grid.RectToCells(BoxOf(record.quad)), m_rects);
    if (m_rects.empty())
        return;
    m_graphics.gSetBlendFunc(record.blend.func);
    m_graphics.gSwitch(RenderSwitch::Blend, record.blend.enabled);
    SetTextureStage0(record.texture.Get(), m_graphics);

    RenderQueue& queue = m_graphics.GetRenderQueue();
    for (const UpdateRect& rect : m_rects)
    {
        const CRectF bounds = CRect(rect.left, rect.top, rect.right, rect.bottom).ToRectF();
        if (!IsPlainRectangle(record.quad))
        {
            ClipToTriangles(record.quad, bounds, m_triangles);
            queue.DrawTriangles(m_triangles);
        }
        else if (const std::optional<Quad> clipped = ClipRectangle(record.quad, bounds))
            queue.DrawQuad(*clipped);
    }
}

void CDirtyRegions::ClearRecorders()
{
    m_current->ClearIndex();
    m_previous->ClearIndex();
    m_spare->Clear();
}

void CDirtyRegions::Reset()
{
    ClearRecorders();
    m_grid.FitToScreen(m_graphics.GetWidth(), m_graphics.GetHeight());
    m_grid.Clear();
}

} // namespace Engine::Graphics
