#include "engine/core/log.h"
#include "sdk/place/modifiers/planar_mesher.h"

#include <deque>
#include <numbers>
#include <queue>

using Engine::CLog;
using Corner = PlaceSDK::PlanarMesh::Corner;

namespace PlaceSDK
{
namespace
{

constexpr int kMostNewVertices = 300;

const double kCosineOfSmallestAngle = std::cos(20 * std::numbers::pi / 180);
/// How far from a triangle's shortest edge, in lengths of it, a vertex makes a triangle that is just good enough.
const double kOffCentreFactor = 0.48 * std::sqrt((1 + kCosineOfSmallestAngle) / (1 - kCosineOfSmallestAngle));

/// Delaunay refinement: a boundary edge is halved while a vertex crowds it, and a triangle with too small an angle
/// gets a vertex at its off-centre.
class MeshRefiner
{
public:
    explicit MeshRefiner(PlanarMesh& mesh) : m_mesh(mesh) {}

    void RefineMesh()
    {
        for (int edge = 0; edge < m_mesh.GetEdgeCount(); ++edge)
            QueueIfEncroached(m_mesh.CornerAcross(edge));
        SplitEdges(Watch::EdgesOnly);

        for (int triangle = 0; triangle < m_mesh.GetTriangleCount(); ++triangle)
            QueueIfBad(triangle);
        while (!m_badTriangles.empty() && m_newVertices <= kMostNewVertices && MendWorstTriangle())
        {
        }

        if (!m_edges.empty() || !m_badTriangles.empty())
            CLog::Instance().WriteLine("  refineMesh aborted with edges = %d, triangles = %d", m_edges.size(),
                                       m_badTriangles.size());
    }

private:
    enum class Watch
    {
        EdgesOnly,
        EdgesAndTriangles,
    };

    /// Entries remember their vertices, since the mesh may change before their turn comes.
    struct QueuedEdge
    {
        int edge;
        std::array<int, 2> ends;
    };

    struct BadTriangle
    {
        Corner acrossShortestEdge;
        std::array<int, 3> vertices;
        double shortestSquared;

        bool operator<(const BadTriangle& other) const { return shortestSquared > other.shortestSquared; }
    };

    /// Where a walk toward a point has ended: in the corner's triangle, or at the boundary edge across from it.
    struct Location
    {
        Corner corner;
        bool inside;
    };

    std::array<int, 2> EndsOf(Corner corner) const
    {
        return {m_mesh.VertexAt(corner.Next()), m_mesh.VertexAt(corner.Previous())};
    }

    std::array<int, 3> VerticesOf(Corner corner) const
    {
        return {m_mesh.VertexAt(corner), EndsOf(corner)[0], EndsOf(corner)[1]};
    }

    std::pair<PlanarPoint, PlanarPoint> SidesAt(Corner corner) const
    {
        const PlanarPoint point = m_mesh.PointAt(corner);
        return {m_mesh.PointAt(corner.Next()) - point, m_mesh.PointAt(corner.Previous()) - point};
    }

    /// Twice the signed area of the point with the edge across from the corner: negative beyond that edge.
    double SideOf(Corner corner, PlanarPoint point) const
    {
        return (m_mesh.PointAt(corner.Next()) - point).Cross(m_mesh.PointAt(corner.Previous()) - point);
    }

    void Queue(Corner corner) { m_edges.push_back({m_mesh.EdgeAt(corner), EndsOf(corner)}); }

    bool QueueIfEncroached(Corner corner)
    {
        const auto [first, second] = SidesAt(corner);
        const bool encroached = m_mesh.IsBoundary(corner) && first.Dot(second) <= 0;
        if (encroached)
            Queue(corner);
        return encroached;
    }

    void QueueIfBad(int triangle)
    {
        // The smallest angle, which has the largest cosine, lies across from the shortest edge.
        Corner corner = {triangle, 0};
        const auto squaredEdge = [&](Corner at) { return (SidesAt(at).first - SidesAt(at).second).SquaredLength(); };
        for (const int position : {1, 2})
            if (squaredEdge({triangle, position}) < squaredEdge(corner))
                corner.position = position;

        const auto [first, second] = SidesAt(corner);
        const double squaredCosine =
            first.Dot(second) * first.Dot(second) / first.SquaredLength() / second.SquaredLength();
        const bool cornerOfOutline = m_mesh.IsBoundary(corner.Next()) && m_mesh.IsBoundary(corner.Previous());
        if (squaredEdge(corner) == 0 ||
            (squaredCosine > kCosineOfSmallestAngle * kCosineOfSmallestAngle && !cornerOfOutline))
            m_badTriangles.push({corner, VerticesOf(corner), squaredEdge(corner)});
    }

    /// Makes the mesh Delaunay again round a new vertex, and queues what that vertex has spoilt.
    void FlipAround(int vertex, Watch watch)
    {
        const auto swapOne = [&](Corner corner) {
            return NeedsSwap(m_mesh, corner) && m_mesh.Swap(m_mesh.EdgeAt(corner));
        };
        // Each swap gives the vertex another neighbour, so there can be no more swaps than vertices.
        for (int left = m_mesh.GetVertexCount(); left > 0 && std::ranges::any_of(m_mesh.GetFan(vertex), swapOne);)
            --left;

        for (const Corner corner : m_mesh.GetFan(vertex))
            if (!QueueIfEncroached(corner) && watch == Watch::EdgesAndTriangles)
                QueueIfBad(corner.triangle);
    }

    /// Next to a corner of the outline the cut lies at a power of two from it, so that the pieces on both sides of
    /// the corner come out equal and stop crowding each other.
    double ChooseSplit(Corner corner) const
    {
        const bool cornerAtStart = m_mesh.IsBoundary(corner.Previous());
        const double length = std::sqrt((SidesAt(corner).first - SidesAt(corner).second).SquaredLength());
        if ((!cornerAtStart && !m_mesh.IsBoundary(corner.Next())) || length == 0)
            return 0.5;

        const double power = std::exp2(std::floor(std::log2(length / 2)));
        const double share = (length / 2 > 1.5 * power ? 2 * power : power) / length;
        return cornerAtStart ? share : 1 - share;
    }

    /// Returns whether the queue has been emptied.
    bool SplitEdges(Watch watch)
    {
        for (; !m_edges.empty() && m_newVertices < kMostNewVertices; m_edges.pop_front())
        {
            const QueuedEdge queued = m_edges.front();
            const Corner corner = m_mesh.CornerAcross(queued.edge);
            if (EndsOf(corner) != queued.ends)
                continue;

            const int secondHalf = m_mesh.GetEdgeCount();
            FlipAround(m_mesh.SplitEdge(queued.edge, ChooseSplit(corner)), watch);
            ++m_newVertices;
            QueueIfEncroached(m_mesh.CornerAcross(queued.edge));
            QueueIfEncroached(m_mesh.CornerAcross(secondHalf));
        }

        if (!m_edges.empty())
            CLog::Instance().WriteLine("  splitEdges aborted with edges = %d", m_edges.size());
        return m_edges.empty();
    }

    PlanarPoint OffCenter(Corner apex) const
    {
        const PlanarPoint base = m_mesh.PointAt(apex.Next());
        const auto [edge, toApex] = SidesAt(apex.Next());
        const PlanarPoint offCentre = edge * 0.5 + PlanarPoint{-edge.y, edge.x} * kOffCentreFactor;

        const double doubleArea = edge.Cross(toApex);
        if (!(doubleArea > 0))
        {
            CLog::Instance().WriteLine("  offCenter:  triangle %d has non-positive signed area.", apex.triangle);
            return base + offCentre;
        }

        const PlanarPoint circumcentre =
            PlanarPoint{toApex.y * edge.SquaredLength() - edge.y * toApex.SquaredLength(),
                        edge.x * toApex.SquaredLength() - toApex.x * edge.SquaredLength()} *
            (0.5 / doubleArea);
        return base + (circumcentre.SquaredLength() > offCentre.SquaredLength() ? offCentre : circumcentre);
    }

    Location LocatePoint(int start, PlanarPoint point) const
    {
        Corner exit = {start, 0};
        while (!(SideOf(exit, point) < 0))
            if (++exit.position == 3)
                return {{start, 0}, true};

        // Follow the straight line to the point. It crosses no triangle twice, unless the mesh is folded.
        const PlanarPoint origin = m_mesh.PointAt(exit);
        for (int left = m_mesh.GetTriangleCount(); left > 0 && SideOf(exit, point) < 0; --left)
        {
            const Corner entered = m_mesh.Opposite(exit);
            if (!entered.Exists())
                return {exit, false};
            exit = (point - origin).Cross(m_mesh.PointAt(entered) - origin) > 0 ? entered.Next() : entered.Previous();
        }
        return {exit, true};
    }

    /// Returns false when refining cannot go on.
    bool InsertAt(int triangle, PlanarPoint point)
    {
        std::array<double, 3> weights = {SideOf({triangle, 0}, point), SideOf({triangle, 1}, point),
                                         SideOf({triangle, 2}, point)};
        const double sum = weights[0] + weights[1] + weights[2];
        if (sum == 0)
        {
            CLog::Instance().WriteLine("  locatePoint:  insertion at barycenter of null triangle %d.", triangle);
            return false;
        }
        for (double& weight : weights)
            weight /= sum;
        if (!std::ranges::all_of(weights, [](double weight) { return weight >= 0; }))
        {
            CLog::Instance().WriteLine("  locatePoint:  b1 = %e, b2 = %e, b3 = %e", weights[0], weights[1], weights[2]);
            return false;
        }

        // A vertex that would crowd the boundary is taken back, and the boundary is split in its place.
        m_mesh.Mark();
        const int vertex = m_mesh.InsertInTriangle(triangle, weights);
        FlipAround(vertex, Watch::EdgesOnly);
        if (!m_edges.empty())
        {
            m_mesh.RollBack();
            return true;
        }
        ++m_newVertices;
        FlipAround(vertex, Watch::EdgesAndTriangles);
        return true;
    }

    /// Returns false when refining cannot go on.
    bool MendWorstTriangle()
    {
        const BadTriangle bad = m_badTriangles.top();
        m_badTriangles.pop();
        if (VerticesOf(bad.acrossShortestEdge) != bad.vertices)
            return true;

        const PlanarPoint point = OffCenter(bad.acrossShortestEdge);
        const Location location = LocatePoint(bad.acrossShortestEdge.triangle, point);
        if (!location.inside)
            Queue(location.corner);
        else if (!InsertAt(location.corner.triangle, point))
            return false;

        if (m_edges.empty())
            return true;
        m_badTriangles.push(bad);
        return SplitEdges(Watch::EdgesAndTriangles);
    }

    PlanarMesh& m_mesh;
    std::deque<QueuedEdge> m_edges;
    std::priority_queue<BadTriangle> m_badTriangles;
    int m_newVertices = 0;
};

} // namespace

bool RefineOperation(PlanarMesh& mesh)
{
    const int verticesBefore = mesh.GetVertexCount();
    if (verticesBefore + kMostNewVertices + 1 >= CMeshBuffer::kMaxVertices)
        return false;
    const bool swapped = SwapOperation(mesh);
    MeshRefiner(mesh).RefineMesh();
    return swapped || mesh.GetVertexCount() != verticesBefore;
}

} // namespace PlaceSDK
