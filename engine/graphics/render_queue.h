#pragma once

#include "engine/graphics/graphics_types.h"
#include "engine/graphics/quad_builder.h"

#include <span>
#include <vector>

namespace Engine::Graphics
{

class CDrawList;
class CVertexBuffer;

/// The storage behind all draw lists of a graphics object: the waiting items, and the vertex buffer they pass through.
class RenderQueue
{
public:
    static constexpr int kItemCapacity = 1024;
    static constexpr int kVertexCapacity = 4 * kItemCapacity;

    explicit RenderQueue(CGraphics& graphics);
    ~RenderQueue();

    /// Nothing is drawn unless both have been called.
    void InitVertices();
    void InitItems();
    void FreeVertices();
    void FreeItems();

    int GetQueuedCount() const { return static_cast<int>(m_items.size()); }

    /// Takes an item of one part; a full queue is first flushed through the list.
    void Push(const DrawItem& item, const CDrawList& list);
    void Flush(const CDrawList& list, bool sort);
    /// Draws an item of one part, leaving the queue alone.
    void DrawNow(const DrawItem& item);
    /// Counts the whole vertex buffer free again. A frame starts so, which makes the points at which a full queue
    /// flushes its lists, and with them the order in which sorted pictures overlap, the same whatever came before.
    void StartBufferOver() { m_usedQuads = 0; }

    /// Discards the buffer's contents and draws the vertices from its start with the current states.
    void DrawQuad(const Quad& quad);
    void DrawTriangles(std::span<const QuadVertex> vertices);
    void DrawTriangleStrip(std::span<const QuadVertex> vertices);
    void DrawTriangleFan(std::span<const QuadVertex> vertices);

    /// Draws at once with the texture on stage 0 and the current states. In dirty-region mode the frame's recorded
    /// quads are redrawn over anything drawn at once, so these are recorded instead, with the recorder blend state, and
    /// keep their place in the frame.
    void DrawTexturedQuad(const Quad& quad, const CRefPointer<CTextureHandle>& texture);
    void DrawTexturedStrip(std::span<const QuadVertex> vertices, const CRefPointer<CTextureHandle>& texture);
    void DrawTexturedTriangles(std::span<const QuadVertex> vertices, const CRefPointer<CTextureHandle>& texture);

private:
    /// Consecutive quads that share a texture and their filter and blend flags.
    struct Batch
    {
        const DrawItem* first = nullptr;
        int quadCount = 0;
    };

    void DrawJoinedTriangles(Primitive kind, std::span<const QuadVertex> vertices);
    void RecordTriangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c,
                        const CRefPointer<CTextureHandle>& texture);
    void OrderItems(bool sort);
    void BuildBatches(const QuadBuilder& builder);
    void Submit(std::span<const Batch> batches, std::span<const Quad> quads);
    void Record(std::span<const Batch> batches, std::span<const Quad> quads);
    void Upload(std::span<const std::byte> vertices, int firstQuad);

    CGraphics& m_graphics;
    CRefPointer<CVertexBuffer> m_vertexBuffer;
    /// Quads of the vertex buffer that were drawn since it was last discarded.
    int m_usedQuads = 0;
    bool m_acceptsItems = false;
    std::vector<ImageDraw> m_items;
    /// Sort keys that end in the index of their item.
    std::vector<std::uint64_t> m_order;
    std::vector<Batch> m_batches;
    std::vector<Quad> m_quads;
};

} // namespace Engine::Graphics
