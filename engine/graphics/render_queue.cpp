#include "engine/graphics/render_queue.h"

#include "engine/graphics/dirty_regions.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/vertex_buffer.h"

#include <algorithm>
#include <cstring>

namespace Engine::Graphics
{
namespace
{

constexpr DrawFlags kBatchFlags = DrawFlag::Smooth | DrawFlag::BlendMask;

// A sort key holds the texture's serial number, the batch flags and the item's index, from high to low.
constexpr int kSerialShift = 32;
constexpr int kFlagsShift = 16;
constexpr std::uint64_t kIndexMask = (1 << kFlagsShift) - 1;

std::uint64_t BatchKey(const DrawItem& item)
{
    const CHardwareTexture* texture = item.GetHardwareTexture();
    return std::uint64_t{texture ? texture->GetSerial() : 0} << kSerialShift | (item.flags & kBatchFlags)
                                                                                   << kFlagsShift;
}

} // namespace

RenderQueue::RenderQueue(CGraphics& graphics) : m_graphics(graphics) {}

RenderQueue::~RenderQueue() = default;

void RenderQueue::InitVertices()
{
    m_vertexBuffer = m_graphics.CreateVertexBuffer(kVertexCapacity, sizeof(QuadVertex), VertexFormat::Textured, true);
    if (m_vertexBuffer)
        m_vertexBuffer->SetRestorePass(RestorePass::First);
    m_quads.reserve(kItemCapacity);
    m_usedQuads = 0;
}

void RenderQueue::InitItems()
{
    m_items.reserve(kItemCapacity);
    m_order.reserve(kItemCapacity);
    m_batches.reserve(kItemCapacity);
    m_acceptsItems = true;
}

void RenderQueue::FreeVertices()
{
    m_vertexBuffer.Reset();
    m_quads = std::vector<Quad>();
}

void RenderQueue::FreeItems()
{
    m_acceptsItems = false;
    m_items = std::vector<ImageDraw>();
    m_order = std::vector<std::uint64_t>();
    m_batches = std::vector<Batch>();
}

void RenderQueue::Push(const DrawItem& item, const CDrawList& list)
{
    if (!m_acceptsItems)
        return;
    if (m_usedQuads + GetQueuedCount() >= kItemCapacity)
    {
        Flush(list, list.sortByTexture);
        m_usedQuads = 0;
    }
    if (!m_items.emplace_back(item).Resolve(m_graphics))
        m_items.pop_back();
}

void RenderQueue::Flush(const CDrawList& list, bool sort)
{
    if (m_items.empty())
        return;
    OrderItems(sort && !m_graphics.IsSoftwareRenderer());
    BuildBatches(QuadBuilder(m_graphics, list.offset, list.clipEnabled ? std::optional(list.clip) : std::nullopt));
    Submit(m_batches, m_quads);
    m_items.clear();
}

void RenderQueue::DrawNow(const DrawItem& item)
{
    ImageDraw draw(item);
    Quad quad;
    if (!draw.Resolve(m_graphics) || !QuadBuilder(m_graphics).Build(draw, quad))
        return;
    draw.PrepareBlend(m_graphics.GetDrawAlpha());
    const Batch batch{&draw.item, 1};
    Submit({&batch, 1}, {&quad, 1});
    // A draw that takes the buffer's last quad starts it over, so that the items waiting in the queue are not
    // flushed early, apart from the ones queued after them, by the next item that joins them.
    if (m_usedQuads >= kItemCapacity)
        m_usedQuads = 0;
}

void RenderQueue::OrderItems(bool sort)
{
    m_order.clear();
    for (ImageDraw& draw : m_items)
    {
        draw.PrepareBlend(m_graphics.GetDrawAlpha());
        m_order.push_back(BatchKey(draw.item) | m_order.size());
    }
    if (sort && !std::ranges::is_sorted(m_order))
        std::ranges::sort(m_order);
}

void RenderQueue::BuildBatches(const QuadBuilder& builder)
{
    m_batches.clear();
    m_quads.clear();
    std::uint64_t batchKey = 0;
    for (const std::uint64_t key : m_order)
    {
        const ImageDraw& draw = m_items[key & kIndexMask];
        if (!builder.Build(draw, m_quads.emplace_back()))
        {
            m_quads.pop_back();
            continue;
        }
        if (m_batches.empty() || (key & ~kIndexMask) != batchKey)
            m_batches.push_back({&draw.item});
        batchKey = key & ~kIndexMask;
        ++m_batches.back().quadCount;
    }
}

void RenderQueue::Submit(std::span<const Batch> batches, std::span<const Quad> quads)
{
    if (m_graphics.IsDirtyRegionMode())
        return Record(batches, quads);
    if (quads.empty() || !m_vertexBuffer)
        return;

    // Immediate draws may have used up the room that the waiting items counted on.
    if (m_usedQuads + std::ssize(quads) > kItemCapacity)
        m_usedQuads = 0;
    Upload(std::as_bytes(quads), m_usedQuads);
    for (const Batch& batch : batches)
    {
        SetTextureStage0(batch.first->texture.Get(), m_graphics);
        m_graphics.ApplyItemFlags(batch.first->flags);
        m_graphics.gDrawPrimitive(Primitive::Quads, *m_vertexBuffer, m_usedQuads, batch.quadCount);
        m_graphics.RestorePointFilter(batch.first->flags);
        m_usedQuads += batch.quadCount;
    }
}

void RenderQueue::Record(std::span<const Batch> batches, std::span<const Quad> quads)
{
    for (const Batch& batch : batches)
    {
        m_graphics.ApplyItemFlags(batch.first->flags);
        for (const Quad& quad : quads.first(batch.quadCount))
            m_graphics.GetDirtyRegions()->Record(quad, batch.first->texture);
        m_graphics.RestorePointFilter(batch.first->flags);
        quads = quads.subspan(batch.quadCount);
    }
}

void RenderQueue::Upload(std::span<const std::byte> vertices, int firstQuad)
{
    void* target = m_vertexBuffer->Lock(firstQuad * static_cast<int>(sizeof(Quad)), static_cast<int>(vertices.size()),
                                        firstQuad == 0);
    std::memcpy(target, vertices.data(), vertices.size());
    m_vertexBuffer->Unlock();
}

void RenderQueue::DrawQuad(const Quad& quad)
{
    if (!m_vertexBuffer)
        return;
    Upload(std::as_bytes(std::span(quad)), 0);
    m_graphics.gDrawPrimitive(Primitive::Quads, *m_vertexBuffer, 0, 1);
    m_usedQuads = 0;
}

void RenderQueue::DrawTriangles(std::span<const QuadVertex> vertices)
{
    if (!m_vertexBuffer || vertices.empty())
        return;
    Upload(std::as_bytes(vertices), 0);
    m_graphics.gDrawPrimitive(Primitive::Triangles, *m_vertexBuffer, 0, static_cast<int>(vertices.size() / 3));
    m_usedQuads = 0;
}

void RenderQueue::DrawTriangleStrip(std::span<const QuadVertex> vertices)
{
    DrawJoinedTriangles(Primitive::TriangleStrip, vertices);
}

void RenderQueue::DrawTriangleFan(std::span<const QuadVertex> vertices)
{
    DrawJoinedTriangles(Primitive::TriangleFan, vertices);
}

void RenderQueue::DrawTexturedQuad(const Quad& quad, const CRefPointer<CTextureHandle>& texture)
{
    if (m_graphics.IsDirtyRegionMode())
        return m_graphics.GetDirtyRegions()->Record(quad, texture);
    SetTextureStage0(texture.Get(), m_graphics);
    DrawQuad(quad);
}

void RenderQueue::DrawTexturedStrip(std::span<const QuadVertex> vertices, const CRefPointer<CTextureHandle>& texture)
{
    if (!m_graphics.IsDirtyRegionMode())
    {
        SetTextureStage0(texture.Get(), m_graphics);
        return DrawTriangleStrip(vertices);
    }
    for (std::size_t third = 2; third < vertices.size(); ++third)
        RecordTriangle(vertices[third - 2], vertices[third - 1], vertices[third], texture);
}

void RenderQueue::DrawTexturedTriangles(std::span<const QuadVertex> vertices,
                                        const CRefPointer<CTextureHandle>& texture)
{
    if (!m_graphics.IsDirtyRegionMode())
    {
        SetTextureStage0(texture.Get(), m_graphics);
        return DrawTriangles(vertices);
    }
    for (std::size_t third = 2; third < vertices.size(); third += 3)
        RecordTriangle(vertices[third - 2], vertices[third - 1], vertices[third], texture);
}

void RenderQueue::RecordTriangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c,
                                 const CRefPointer<CTextureHandle>& texture)
{
    // A quad whose last corner repeats its third is redrawn as that triangle and an empty one.
    m_graphics.GetDirtyRegions()->Record({a, b, c, c}, texture);
}

void RenderQueue::DrawJoinedTriangles(Primitive kind, std::span<const QuadVertex> vertices)
{
    if (!m_vertexBuffer || vertices.size() < 3)
        return;
    Upload(std::as_bytes(vertices), 0);
    m_graphics.gDrawPrimitive(kind, *m_vertexBuffer, 0, static_cast<int>(vertices.size() - 2));
    m_usedQuads = 0;
}

} // namespace Engine::Graphics
