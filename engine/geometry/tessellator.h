#pragma once

#include "engine/geometry/fwd.h"

#include <cstdint>
#include <exception>
#include <vector>

class GLUtesselator;

namespace Engine::Geometry
{

struct CTessVertex
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    /// A vertex made where edges cross copies this from a neighbour; it is never blended.
    uint32_t color = 0;
    float u = 0.0f;
    float v = 0.0f;
};

/// Which regions count as inside, by how often the contours wind round them.
enum class WindingRule
{
    Odd,
    NonZero,
    /// The overlap of two contours that run the same way.
    AbsAtLeastTwo,
};

/// Cuts polygons in the x-y plane into indexed triangles. Contours may be concave and may cross.
/// Each polygon adds to the buffers. Failures, and more than 65535 vertices, throw `CException`.
class CTessellator
{
public:
    /// Starts with `WindingRule::Odd`.
    CTessellator();
    ~CTessellator();
    CTessellator(const CTessellator&) = delete;
    CTessellator& operator=(const CTessellator&) = delete;

    void SetWindingRule(WindingRule rule);

    void BeginPolygon();
    void BeginContour();
    void AddVertex(const CTessVertex& vertex);
    void EndContour();
    /// The triangles appear here.
    void EndPolygon();

    /// One polygon of one contour, under the current winding rule.
    void TessellatePolygon(const CPolygon& polygon);

    /// Clears the buffers, selects `WindingRule::NonZero` and tessellates the polygon.
    void FillPolygon(const CPolygon& polygon);

    /// Drops the vertices that no triangle uses, keeping the order of the others.
    void CompactVertices();

    /// Empties the buffers; `FreeBuffers` gives their memory back too.
    void Clear();
    void FreeBuffers();

    const std::vector<CTessVertex>& GetVertices() const { return m_vertices; }
    /// Three to a triangle.
    const std::vector<uint16_t>& GetIndices() const { return m_indices; }

private:
    struct Callbacks;

    uint16_t AppendVertex(const CTessVertex& vertex);
    void AppendIndex(uint16_t index);
    void ThrowPendingError();

    GLUtesselator* m_glu = nullptr;
    std::vector<CTessVertex> m_vertices;
    std::vector<uint16_t> m_indices;

    unsigned m_primitiveMode = 0;
    int m_primitiveVertexCount = 0;
    uint16_t m_primitiveFirstIndex = 0;

    /// What a callback threw, kept until GLU has returned.
    std::exception_ptr m_pendingError;
};

} // namespace Engine::Geometry
