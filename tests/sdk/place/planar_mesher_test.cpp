#include "engine/geometry/polygon.h"
#include "engine/geometry/tessellator.h"
#include "sdk/place/modifiers/planar_mesher.h"
#include "tests/support/captured_log.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace PlaceSDK;

namespace
{

using Outline = std::vector<CVector2>;

CMeshBuffer MeshOf(const Outline& points, std::vector<uint16_t> indices)
{
    CMeshBuffer mesh{.indices = std::move(indices)};
    for (const CVector2& point : points)
        mesh.vertices.push_back({.x = point.x, .y = point.y, .u = 2 * point.x, .v = -point.y});
    return mesh;
}

CMeshBuffer Triangulate(const Outline& outline)
{
    Geometry::CPolygon polygon;
    for (const CVector2& point : outline)
        polygon.emplace_back(point);
    Geometry::CTessellator tessellator;
    tessellator.TessellatePolygon(polygon);
    tessellator.CompactVertices();

    Outline points;
    for (const Geometry::CTessVertex& vertex : tessellator.GetVertices())
        points.push_back({vertex.x, vertex.y});
    return MeshOf(points, tessellator.GetIndices());
}

struct Quality
{
    double area = 0;
    double smallestArea = INFINITY;
    double smallestAngle = 180;
};

Quality Measure(const CMeshBuffer& mesh)
{
    Quality quality;
    for (size_t index = 0; index < mesh.indices.size(); ++index)
    {
        const auto corner = [&](size_t step) {
            const MeshVertex& vertex = mesh.vertices.at(mesh.indices[index / 3 * 3 + (index + step) % 3]);
            return PlanarPoint{vertex.x, vertex.y};
        };
        const PlanarPoint first = corner(1) - corner(0), second = corner(2) - corner(0);
        quality.area += first.Cross(second) / 6;
        quality.smallestArea = std::min(quality.smallestArea, first.Cross(second) / 2);
        quality.smallestAngle =
            std::min(quality.smallestAngle, std::atan2(first.Cross(second), first.Dot(second)) * 57.29578);
    }
    return quality;
}

const Outline kSlimL = {{0, 0}, {1, 0}, {1, 0.1f}, {0.1f, 0.1f}, {0.1f, 1}, {0, 1}};
const Outline kComb = {{0, 0},        {1, 0},        {1, 1},        {0.9f, 1},    {0.9f, 0.2f}, {0.55f, 0.2f},
                       {0.55f, 0.9f}, {0.45f, 0.9f}, {0.45f, 0.2f}, {0.1f, 0.2f}, {0.1f, 1},    {0, 1}};
const Outline kCrookedC = {{0, 0.02f},    {0.97f, 0},    {1, 0.13f}, {0.16f, 0.2f},
                           {0.11f, 0.8f}, {0.9f, 0.85f}, {0.88f, 1}, {0.01f, 0.96f}};

} // namespace

TEST(PlanarMesher, RefiningKeepsTheShapeAndWidensTheAngles)
{
    for (const Outline& outline : {kSlimL, kComb, kCrookedC})
    {
        CMeshBuffer mesh = Triangulate(outline);
        const Quality before = Measure(mesh);
        ASSERT_LT(before.smallestAngle, 12);

        ASSERT_TRUE(BuildPlanarMesh(mesh, {{{CentroidSplitOperation, RefineOperation}, 1}}));
        EXPECT_GE(Measure(mesh).smallestAngle, 19.99);
        for (const MeshVertex& vertex : mesh.vertices)
            EXPECT_NEAR(vertex.u, 2 * vertex.x, 1e-5);

        ASSERT_TRUE(BuildPlanarMesh(mesh, {{{SwapOperation, SmoothOperation}, 2}}));
        const Quality after = Measure(mesh);
        EXPECT_NEAR(after.area, before.area, 1e-5);
        EXPECT_GT(after.smallestArea, 0);
        for (const CVector2& corner : outline)
            EXPECT_TRUE(std::ranges::any_of(
                mesh.vertices, [&](const MeshVertex& vertex) { return vertex.GetPosition().XY() == corner; }));
    }
}

TEST(PlanarMesher, SwapsOnlyADiagonalThatIsNotDelaunay)
{
    CMeshBuffer kite = MeshOf({{0, 0}, {1, -0.2f}, {2, 0}, {1, 0.2f}}, {0, 1, 2, 0, 2, 3});
    BuildPlanarMesh(kite, {{{SwapOperation}}});
    EXPECT_THAT(kite.indices, testing::UnorderedElementsAre(0, 1, 3, 1, 2, 3));

    CMeshBuffer square = MeshOf({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3});
    BuildPlanarMesh(square, {{{SwapOperation}}});
    EXPECT_THAT(square.indices, testing::ElementsAre(0, 1, 2, 0, 2, 3));
}

TEST(PlanarMesher, SmoothingSlidesAVertexAlongAStraightBoundary)
{
    CMeshBuffer mesh = MeshOf({{0, 0}, {0.2f, 0}, {1, 0}, {0.5f, 1}}, {0, 1, 3, 1, 2, 3});
    BuildPlanarMesh(mesh, {{{SmoothOperation}}});
    EXPECT_EQ(mesh.vertices[1].GetPosition(), CVector3(0.5f, 0, 0));
}

TEST(PlanarMesher, EndlessRefinementStopsWithinSixteenBits)
{
    CMeshBuffer mesh = Triangulate(kSlimL);
    ASSERT_TRUE(BuildPlanarMesh(mesh, {{{CentroidSplitOperation}, INT32_MAX}}));
    EXPECT_EQ(mesh.GetTriangleCount(), 4 * 19683);
    EXPECT_NEAR(Measure(mesh).area, 0.19, 1e-4);
}

TEST(PlanarMesher, RefusesWhatIsNotOneSurface)
{
    const Outline square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::pair<CMeshBuffer, const char*> cases[] = {
        {MeshOf(square, {0, 1, 2, 0, 1, 3}), "the same pair of adjacent vertex indices"},
        {MeshOf(square, {0, 1, 2, 2, 1, 0}), "The same triple of vertex indices"},
        {MeshOf(square, {0, 1, 2, 1, 2, 0}), "Duplicate vertex index triples"},
        {Triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), "Inconsistent counts:  nv = 5, nb = 6, nc = 2, nt = 2, ne = 6"},
    };
    for (auto [mesh, message] : cases)
    {
        Testing::CapturedLog log;
        const std::vector<uint16_t> indices = mesh.indices;
        EXPECT_FALSE(BuildPlanarMesh(mesh, {{{CentroidSplitOperation}}}));
        EXPECT_EQ(mesh.indices, indices);
        EXPECT_THAT(log.Take(), testing::HasSubstr(message));
    }
}
