#pragma once

#include "engine/graphics/draw_item.h"

#include <vector>

namespace Engine::Graphics
{

class CGraphics;
class CLineList;
class CVertexBuffer;

enum class LineMode
{
    /// Points add no segments.
    None,
    Strip,
    Loop,
    Pairs
};

struct LineVertex
{
    float x = 0;
    float y = 0;
    float z = 0;
    PackedColor color = kPackedWhite;
};

/// The graphics object's store of coloured line segments. Draw through a `CLineList`.
class CLineBatch
{
public:
    static constexpr int kCapacity = 1024;

    explicit CLineBatch(CGraphics& graphics);
    ~CLineBatch();

    /// Lines are drawn only between these two calls.
    void Init();
    void Free();

    void SetMode(LineMode mode) { m_mode = mode; }
    void AddPoint(const CLineList& list, const LineVertex& point);
    void EndStrip(const CLineList& list);
    void Flush(const CLineList& list);

private:
    void AddSegment(const CLineList& list, const LineVertex& from, const LineVertex& to);

    CGraphics& m_graphics;
    CRefPointer<CVertexBuffer> m_vertexBuffer;
    std::vector<LineVertex> m_vertices;
    LineMode m_mode = LineMode::None;
    LineVertex m_first;
    LineVertex m_previous;
    int m_pointsInShape = 0;
};

/// The handle through which lines are drawn: `BeginStrip`, points, `EndStrip`, and at last `Flush`, which applies this
/// list's offset and clip to every waiting segment.
class CLineList
{
public:
    explicit CLineList(CGraphics& graphics) : m_graphics(&graphics) {}

    Geometry::CVector3 offset{0, 0, 0};
    DrawRect clip;
    bool clipEnabled = false;

    void BeginStrip(LineMode mode = LineMode::Strip);
    void AddPoint(PackedColor color, float x, float y, float z = 0);
    /// Closes a loop and ends the shape.
    void EndStrip();
    void AddRectOutline(PackedColor color, float left, float top, float right, float bottom);
    void Flush();

private:
    CGraphics* m_graphics;
};

} // namespace Engine::Graphics
