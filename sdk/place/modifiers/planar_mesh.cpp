#include "sdk/place/modifiers/planar_mesh.h"

#include "engine/core/log.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr double kScalePerWidth = 1.2;
constexpr double kCornerTolerance = 1e-7;

[[noreturn]] void Refuse(std::string_view reason)
{
    throw CException("BuildPlanarMesh:  %s", reason);
}

} // namespace

PlanarMesh::PlanarMesh(const CMeshBuffer& source)
{
    for (const MeshVertex& vertex : source.vertices)
        m_vertices.push_back({{vertex.x, vertex.y}, {vertex.u, vertex.v}});
    for (size_t first = 0; first + 2 < source.indices.size(); first += 3)
    {
        const int a = source.indices[first], b = source.indices[first + 1], c = source.indices[first + 2];
        if (a == b || b == c || c == a || std::max({a, b, c}) >= GetVertexCount())
            Refuse("Invalid vertex indices.");
        m_triangles.push_back({{a, b, c}});
    }

    for (int triangle = GetTriangleCount(); triangle-- > 0;)
        for (const int vertex : m_triangles[triangle].vertices)
            m_vertices[vertex].triangle = triangle;
    LinkNeighbours();
    TraceBoundaries();

    const auto [left, right] = std::ranges::minmax(source.vertices, {}, &MeshVertex::x);
    m_scale = kScalePerWidth * (double{right.x} - left.x);
    FixOutlineCorners();
}

CMeshBuffer PlanarMesh::ToBuffer() const
{
    CMeshBuffer buffer;
    for (const Vertex& vertex : m_vertices)
        buffer.vertices.push_back({.x = float(vertex.point.x),
                                   .y = float(vertex.point.y),
                                   .u = float(vertex.texture.x),
                                   .v = float(vertex.texture.y)});
    for (const Triangle& triangle : m_triangles)
        buffer.indices.insert(buffer.indices.end(), triangle.vertices.begin(), triangle.vertices.end());
    return buffer;
}

void PlanarMesh::LinkNeighbours()
{
    std::map<std::pair<int, int>, Corner> directedEdges;
    for (int triangle = 0; triangle < GetTriangleCount(); ++triangle)
        for (int position = 0; position < 3; ++position)
        {
            const Corner corner = {triangle, position};
            const int from = VertexAt(corner.Next());
            const int to = VertexAt(corner.Previous());
            if (const auto [same, isNew] = directedEdges.try_emplace({from, to}, corner); !isNew)
                Refuse(VertexAt(same->second) == VertexAt(corner)
                           ? "Duplicate vertex index triples."
                           : "Two or more triangles have the same pair of adjacent vertex indices.");

            const auto reverse = directedEdges.find({to, from});
            if (reverse == directedEdges.end())
                continue;
            if (VertexAt(reverse->second) == VertexAt(corner))
                Refuse("The same triple of vertex indices occurs\n with both cyclical orderings.");
            SetEdge(reverse->second, AddEdge());
            SetEdge(corner, EdgeAt(reverse->second));
        }
}

void PlanarMesh::TraceBoundaries()
{
    int curves = 0;
    int boundaryEdges = 0;
    for (int triangle = 0; triangle < GetTriangleCount(); ++triangle)
        for (int position = 0; position < 3; ++position)
            if (EdgeAt({triangle, position}) == kNone)
            {
                ++curves;
                boundaryEdges += TraceBoundary({triangle, position});
            }

    // Euler's formula for one piece with holes.
    const int vertices = GetVertexCount();
    const bool allUsed = std::ranges::find(m_vertices, kNone, &Vertex::triangle) == m_vertices.end();
    if (!allUsed || boundaryEdges < 3 * curves || 3 * vertices + 3 * curves != boundaryEdges + GetEdgeCount() + 6 ||
        boundaryEdges + GetTriangleCount() != 2 * (curves + vertices - 2))
        Refuse(FormatString("Inconsistent counts:  nv = %d, nb = %d, nc = %d, nt = %d, ne = %d", vertices,
                            boundaryEdges, curves, GetTriangleCount(), GetEdgeCount()));
}

/// Numbers the edges of one boundary curve, walking it backwards, and returns how many they are.
int PlanarMesh::TraceBoundary(Corner first)
{
    SetEdge(first, AddEdge());
    int count = 1;
    for (Corner edge = first; VertexAt(edge.Next()) != VertexAt(first.Previous()); ++count)
    {
        Corner before = edge.Previous();
        while (!IsBoundary(before))
            before = Opposite(before).Previous();
        if (EdgeAt(before) != kNone || count >= GetVertexCount())
            Refuse("Open boundary curve.");
        if (before.triangle == edge.triangle)
            CLog::Instance().WriteLine("BuildPlanarMesh:  WARNING:  Triangle %d has two boundary edges.",
                                       edge.triangle);
        SetEdge(before, AddEdge());
        edge = before;
    }
    return count;
}

void PlanarMesh::FixOutlineCorners()
{
    const double tolerance = kCornerTolerance * m_scale;
    for (int vertex = 0; vertex < GetVertexCount(); ++vertex)
    {
        const std::vector<Corner> fan = GetFan(vertex);
        if (!IsBoundary(fan.front().Previous()))
            continue;

        const PlanarPoint previous = PointAt(fan.back().Previous());
        const PlanarPoint run = PointAt(fan.front().Next()) - previous;
        const PlanarPoint offset = PointOf(vertex) - previous;
        const bool between = offset.Dot(run) >= 0 && offset.Dot(run) <= run.SquaredLength();
        const bool inLine = offset.Cross(run) * offset.Cross(run) <= tolerance * tolerance * run.SquaredLength();
        m_vertices[vertex].fixed = !(between && inLine);
    }
}

PlanarMesh::Corner PlanarMesh::CornerOfVertex(int triangle, int vertex) const
{
    const auto& vertices = m_triangles[triangle].vertices;
    return {triangle, static_cast<int>(std::ranges::find(vertices, vertex) - vertices.begin())};
}

PlanarMesh::Corner PlanarMesh::CornerOfEdge(int triangle, int edge) const
{
    if (triangle == kNone)
        return {};
    const auto& edges = m_triangles[triangle].edges;
    return {triangle, static_cast<int>(std::ranges::find(edges, edge) - edges.begin())};
}

PlanarMesh::Corner PlanarMesh::CornerAcross(int edge) const
{
    return CornerOfEdge(std::ranges::max(m_edges[edge].triangles), edge);
}

PlanarMesh::Corner PlanarMesh::Opposite(Corner corner) const
{
    const int edge = EdgeAt(corner);
    if (edge == kNone)
        return {};
    const auto [first, second] = m_edges[edge].triangles;
    return CornerOfEdge(first == corner.triangle ? second : first, edge);
}

std::vector<PlanarMesh::Corner> PlanarMesh::GetFan(int vertex) const
{
    const int anyTriangle = m_vertices[vertex].triangle;
    Corner first = CornerOfVertex(anyTriangle, vertex);
    while (!IsBoundary(first.Previous()))
    {
        first = Opposite(first.Previous()).Previous();
        if (first.triangle == anyTriangle)
            break;
    }

    std::vector<Corner> fan = {first};
    for (Corner next = Opposite(first.Next()); next.Exists() && next.triangle != first.triangle;
         next = Opposite(fan.back().Next()))
        fan.push_back(next.Next());
    return fan;
}

int PlanarMesh::AddEdge()
{
    m_edges.emplace_back();
    return GetEdgeCount() - 1;
}

void PlanarMesh::SetEdge(Corner corner, int edge)
{
    m_triangles[corner.triangle].edges[corner.position] = edge;
    *std::ranges::find(m_edges[edge].triangles, kNone) = corner.triangle;
}

int PlanarMesh::AddVertex(int triangle, const std::array<double, 3>& weights)
{
    Vertex blend;
    for (size_t position = 0; position < weights.size(); ++position)
    {
        const Vertex& source = m_vertices[m_triangles[triangle].vertices[position]];
        blend.point = blend.point + source.point * weights[position];
        blend.texture = blend.texture + source.texture * weights[position];
    }
    m_vertices.push_back(blend);
    return GetVertexCount() - 1;
}

void PlanarMesh::Attach(int triangle)
{
    for (int position = 0; position < 3; ++position)
    {
        SetEdge({triangle, position}, EdgeAt({triangle, position}));
        m_vertices[VertexAt({triangle, position})].triangle = triangle;
    }
}

void PlanarMesh::Detach(int triangle)
{
    for (const int edge : m_triangles[triangle].edges)
        std::ranges::replace(m_edges[edge].triangles, triangle, kNone);
}

void PlanarMesh::Replace(std::initializer_list<std::pair<int, Triangle>> triangles)
{
    for (const auto& [index, triangle] : triangles)
    {
        if (index == GetTriangleCount())
        {
            m_triangles.push_back(triangle);
            continue;
        }
        if (m_journal && std::cmp_less(index, m_journal->triangleCount))
            m_journal->replaced.try_emplace(index, m_triangles[index]);
        Detach(index);
        m_triangles[index] = triangle;
    }
    for (const auto& entry : triangles)
        Attach(entry.first);
}

int PlanarMesh::InsertInTriangle(int triangle, const std::array<double, 3>& weights)
{
    const auto [a, b, c] = m_triangles[triangle].vertices;
    const auto [bc, ca, ab] = m_triangles[triangle].edges;
    const int n = AddVertex(triangle, weights);
    const int na = AddEdge(), nb = AddEdge(), nc = AddEdge();
    Replace({{triangle, {{n, b, c}, {bc, nc, nb}}},
             {GetTriangleCount(), {{n, c, a}, {ca, na, nc}}},
             {GetTriangleCount() + 1, {{n, a, b}, {ab, nb, na}}}});
    return n;
}

int PlanarMesh::SplitEdge(int edge, double share)
{
    const Corner corner = CornerAcross(edge);
    std::array<double, 3> weights{};
    weights[corner.Next().position] = 1 - share;
    weights[corner.Previous().position] = share;

    const int o = VertexAt(corner), a = VertexAt(corner.Next()), b = VertexAt(corner.Previous());
    const int bo = EdgeAt(corner.Next()), oa = EdgeAt(corner.Previous());
    const int n = AddVertex(corner.triangle, weights);
    const int nb = AddEdge(), on = AddEdge();
    Replace({{corner.triangle, {{o, a, n}, {edge, on, oa}}}, {GetTriangleCount(), {{o, n, b}, {nb, bo, on}}}});
    return n;
}

bool PlanarMesh::Swap(int edge)
{
    const Corner near = CornerAcross(edge);
    const Corner far = Opposite(near);
    if (!far.Exists())
        return false;

    const int m = VertexAt(near), x = VertexAt(near.Next()), y = VertexAt(near.Previous()), o = VertexAt(far);
    for (const Corner corner : GetFan(m))
        if (VertexAt(corner.Next()) == o || VertexAt(corner.Previous()) == o)
        {
            CLog::Instance().WriteLine(
                "swap:  WARNING:  Failed attempt to connect vertices that are already adjacent.");
            return false;
        }

    const int ym = EdgeAt(near.Next()), mx = EdgeAt(near.Previous()), xo = EdgeAt(far.Next()),
              oy = EdgeAt(far.Previous());
    Replace({{near.triangle, {{m, x, o}, {xo, edge, mx}}}, {far.triangle, {{o, y, m}, {ym, edge, oy}}}});
    return true;
}

void PlanarMesh::Mark()
{
    m_journal = {m_vertices.size(), m_triangles.size(), m_edges.size()};
}

void PlanarMesh::RollBack()
{
    const Journal journal = *std::exchange(m_journal, std::nullopt);
    for (; m_triangles.size() > journal.triangleCount; m_triangles.pop_back())
        Detach(GetTriangleCount() - 1);
    for (const auto& [index, triangle] : journal.replaced)
    {
        Detach(index);
        m_triangles[index] = triangle;
    }

    m_vertices.resize(journal.vertexCount);
    m_edges.resize(journal.edgeCount);
    for (const auto& entry : journal.replaced)
        Attach(entry.first);
}

} // namespace PlaceSDK
