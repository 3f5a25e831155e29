#include "engine/graphics/line_batch.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/quad.h"
#include "engine/graphics/vertex_buffer.h"

#include <algorithm>
#include <cstring>

namespace Engine::Graphics
{
namespace
{

using Coordinate = float LineVertex::*;

bool LiesOutside(const LineVertex& a, const LineVertex& b, Coordinate axis, float low, float high)
{
    return std::max(a.*axis, b.*axis) < low || std::min(a.*axis, b.*axis) > high;
}

/// Slides the ends along the segment until they lie between the limits on one axis.
void ClipAlong(LineVertex& a, LineVertex& b, Coordinate axis, Coordinate other, float low, float high)
{
    if (a.*axis == b.*axis)
        return;
    const float slope = (b.*other - a.*other) / (b.*axis - a.*axis);
    for (LineVertex* end : {&a, &b})
    {
        const float clipped = std::min(std::max(end->*axis, low), high);
        end->*other += (clipped - end->*axis) * slope;
        end->*axis = clipped;
    }
}

bool ClipSegment(LineVertex& a, LineVertex& b, const DrawRect& clip)
{
    const float right = clip.x + clip.width;
    const float bottom = clip.y + clip.height;
    if (LiesOutside(a, b, &LineVertex::x, clip.x, right))
        return false;
    ClipAlong(a, b, &LineVertex::x, &LineVertex::y, clip.x, right);
    if (LiesOutside(a, b, &LineVertex::y, clip.y, bottom))
        return false;
    ClipAlong(a, b, &LineVertex::y, &LineVertex::x, clip.y, bottom);
    return true;
}

} // namespace

CLineBatch::CLineBatch(CGraphics& graphics) : m_graphics(graphics) {}

CLineBatch::~CLineBatch() = default;

void CLineBatch::Init()
{
    m_vertexBuffer = m_graphics.CreateVertexBuffer(kCapacity, sizeof(LineVertex),
                                                   VertexFormat::Position | VertexFormat::Color, true);
    if (m_vertexBuffer)
        m_vertexBuffer->SetRestorePass(RestorePass::First);
    m_vertices.reserve(kCapacity);
}

void CLineBatch::Free()
{
    m_vertexBuffer.Reset();
    m_vertices = std::vector<LineVertex>();
}

void CLineBatch::AddPoint(const CLineList& list, const LineVertex& point)
{
    if (m_pointsInShape == 0)
        m_first = point;
    const bool joined =
        m_mode == LineMode::Pairs ? m_pointsInShape % 2 != 0 : m_mode != LineMode::None && m_pointsInShape > 0;
    if (joined)
        AddSegment(list, m_previous, point);
    m_previous = point;
    ++m_pointsInShape;
}

void CLineBatch::EndStrip(const CLineList& list)
{
    if (m_mode == LineMode::Loop && m_pointsInShape > 0)
        AddSegment(list, m_previous, m_first);
    m_pointsInShape = 0;
    m_mode = LineMode::None;
}

void CLineBatch::AddSegment(const CLineList& list, const LineVertex& from, const LineVertex& to)
{
    if (!m_vertexBuffer)
        return;
    m_vertices.insert(m_vertices.end(), {from, to});
    if (m_vertices.size() >= kCapacity)
        Flush(list);
}

void CLineBatch::Flush(const CLineList& list)
{
    const VertexColorizer colorize(m_graphics);
    const auto finish = [&](const LineVertex& end) {
        return LineVertex{end.x + list.offset.x, end.y + list.offset.y, end.z + list.offset.z, colorize(end.color)};
    };
    int kept = 0;
    for (std::size_t i = 0; i < m_vertices.size(); i += 2)
    {
        if (list.clipEnabled && !ClipSegment(m_vertices[i], m_vertices[i + 1], list.clip))
            continue;
        m_vertices[kept++] = finish(m_vertices[i]);
        m_vertices[kept++] = finish(m_vertices[i + 1]);
    }
    if (kept > 0)
    {
        std::memcpy(m_vertexBuffer->Lock(0, m_vertexBuffer->GetByteSize(), true), m_vertices.data(),
                    kept * sizeof(LineVertex));
        m_vertexBuffer->Unlock();
        // Lines have no texture coordinates: the last sprite's texture would colour them with one of its texels.
        SetTextureStage0(nullptr, m_graphics);
        m_graphics.gDrawPrimitive(Primitive::Lines, *m_vertexBuffer, 0, kept / 2);
    }
    m_vertices.clear();
}

void CLineList::BeginStrip(LineMode mode)
{
    m_graphics->GetLineBatch().SetMode(mode);
}

void CLineList::AddPoint(PackedColor color, float x, float y, float z)
{
    m_graphics->GetLineBatch().AddPoint(*this, {x, y, z, color});
}

void CLineList::EndStrip()
{
    m_graphics->GetLineBatch().EndStrip(*this);
}

void CLineList::AddRectOutline(PackedColor color, float left, float top, float right, float bottom)
{
    BeginStrip(LineMode::Loop);
    AddPoint(color, left, top);
    AddPoint(color, right, top);
    AddPoint(color, right, bottom);
    AddPoint(color, left, bottom);
    EndStrip();
}

void CLineList::Flush()
{
    m_graphics->GetLineBatch().Flush(*this);
}

} // namespace Engine::Graphics
