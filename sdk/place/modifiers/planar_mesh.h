#pragma once

#include "sdk/place/mesh_buffer.h"

#include <array>
#include <map>
#include <optional>

namespace PlaceSDK
{

struct PlanarPoint
{
    double x = 0;
    double y = 0;

    PlanarPoint operator+(PlanarPoint other) const { return {x + other.x, y + other.y}; }
    PlanarPoint operator-(PlanarPoint other) const { return {x - other.x, y - other.y}; }
    PlanarPoint operator*(double factor) const { return {x * factor, y * factor}; }
    double Dot(PlanarPoint other) const { return x * other.x + y * other.y; }
    double Cross(PlanarPoint other) const { return x * other.y - y * other.x; }
    double SquaredLength() const { return Dot(*this); }
};

/// Counterclockwise triangles that know their neighbours: what the mesher works on.
class PlanarMesh
{
public:
    static constexpr int kNone = -1;

    /// One corner of a triangle. It also stands for the edge across from it, which runs from Next() to Previous().
    struct Corner
    {
        int triangle = kNone;
        int position = 0;

        Corner Next() const { return {triangle, (position + 1) % 3}; }
        Corner Previous() const { return {triangle, (position + 2) % 3}; }
        bool Exists() const { return triangle != kNone; }
    };

    /// Throws Engine::CException for triangles that do not make one surface.
    explicit PlanarMesh(const CMeshBuffer& source);
    CMeshBuffer ToBuffer() const;

    int GetVertexCount() const { return static_cast<int>(m_vertices.size()); }
    int GetTriangleCount() const { return static_cast<int>(m_triangles.size()); }
    int GetEdgeCount() const { return static_cast<int>(m_edges.size()); }
    /// A measure of the whole, which tolerances are fractions of.
    double GetScale() const { return m_scale; }

    int VertexAt(Corner corner) const { return m_triangles[corner.triangle].vertices[corner.position]; }
    int EdgeAt(Corner corner) const { return m_triangles[corner.triangle].edges[corner.position]; }
    PlanarPoint PointAt(Corner corner) const { return PointOf(VertexAt(corner)); }
    PlanarPoint PointOf(int vertex) const { return m_vertices[vertex].point; }
    /// A corner of the outline.
    bool IsFixed(int vertex) const { return m_vertices[vertex].fixed; }
    void Move(int vertex, PlanarPoint point) { m_vertices[vertex].point = point; }

    /// The corner across from an edge, in the later of its triangles.
    Corner CornerAcross(int edge) const;
    /// The corner across from the same edge on its other side; none on the boundary.
    Corner Opposite(Corner corner) const;
    bool IsBoundary(Corner corner) const { return !Opposite(corner).Exists(); }
    /// The corners at a vertex, counterclockwise; for a boundary vertex from the boundary to the boundary.
    std::vector<Corner> GetFan(int vertex) const;

    /// Both return the new vertex. The weights are those of the triangle's corners.
    int InsertInTriangle(int triangle, const std::array<double, 3>& weights);
    /// A boundary edge keeps its number for the half up to the new vertex, which lies at that share of its length.
    int SplitEdge(int edge, double share);
    /// Turns an inner edge into the other diagonal of its two triangles, unless there is such an edge already.
    bool Swap(int edge);

    /// Changes made after Mark can be taken back.
    void Mark();
    void RollBack();

private:
    struct Vertex
    {
        PlanarPoint point;
        PlanarPoint texture;
        int triangle = kNone;
        bool fixed = false;
    };

    struct Triangle
    {
        std::array<int, 3> vertices;
        /// Each lies across from the vertex of the same position.
        std::array<int, 3> edges = {kNone, kNone, kNone};
    };

    struct Edge
    {
        std::array<int, 2> triangles = {kNone, kNone};
    };

    struct Journal
    {
        size_t vertexCount;
        size_t triangleCount;
        size_t edgeCount;
        std::map<int, Triangle> replaced;
    };

    void LinkNeighbours();
    void TraceBoundaries();
    int TraceBoundary(Corner first);
    void FixOutlineCorners();

    Corner CornerOfVertex(int triangle, int vertex) const;
    Corner CornerOfEdge(int triangle, int edge) const;
    int AddEdge();
    void SetEdge(Corner corner, int edge);
    int AddVertex(int triangle, const std::array<double, 3>& weights);
    void Attach(int triangle);
    void Detach(int triangle);
    /// An index just past the last triangle adds one.
    void Replace(std::initializer_list<std::pair<int, Triangle>> triangles);

    std::vector<Vertex> m_vertices;
    std::vector<Triangle> m_triangles;
    std::vector<Edge> m_edges;
    double m_scale = 0;
    std::optional<Journal> m_journal;
};

} // namespace PlaceSDK
