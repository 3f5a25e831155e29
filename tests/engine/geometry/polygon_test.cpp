#include "engine/geometry/polygon.h"
#include "engine/geometry/random.h"
#include "engine/geometry/tessellator.h"
#include "engine/geometry/triangle_list.h"
#include "tests/support/matchers.h"

using namespace Engine;
using namespace Engine::Geometry;

namespace
{

/// A square of 30 with a notch of 10 by 20 cut into it.
const CPolygon kHorseshoe = {{0, 0, 0},   {30, 0, 0},  {30, 30, 0}, {20, 30, 0},
                             {20, 10, 0}, {10, 10, 0}, {10, 30, 0}, {0, 30, 0}};

/// Triangles that face the wrong way count against it.
float SignedArea(const CTessellator& tessellator)
{
    const auto corner = [&](size_t i) {
        const CTessVertex& vertex = tessellator.GetVertices().at(tessellator.GetIndices().at(i));
        return CVector2(vertex.x, vertex.y);
    };
    float area = 0.0f;
    for (size_t i = 0; i < tessellator.GetIndices().size(); i += 3)
        area += CVector2::Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)) / 2;
    return area;
}

} // namespace

TEST(Polygon, TestsPointsAndRectangles)
{
    EXPECT_TRUE(kHorseshoe.ContainsPoint(5, 10));
    EXPECT_FALSE(kHorseshoe.ContainsPoint(15, 20));
    EXPECT_FALSE(CPolygon().ContainsPoint(0, 0));

    EXPECT_TRUE(kHorseshoe.IntersectsRect({1, 1, 2, 2}));
    EXPECT_TRUE(kHorseshoe.IntersectsRect({-5, -5, 40, 40}));
    EXPECT_TRUE(kHorseshoe.IntersectsRect({-5, 15, 15, 16}));
    EXPECT_FALSE(kHorseshoe.IntersectsRect({12, 12, 18, 40}));
}

TEST(Polygon, SegmentsMeetWhenTouchingButNeverWhenParallel)
{
    const CSegment diagonal{{0, 0}, {4, 4}};
    EXPECT_TRUE(SegmentsIntersect(diagonal, {{2, 2}, {4, 0}}));
    EXPECT_TRUE(SegmentsIntersect(diagonal, {{4, 0}, {0, 4}}));
    EXPECT_FALSE(SegmentsIntersect(diagonal, {{3, 2}, {4, 0}}));
    EXPECT_FALSE(SegmentsIntersect(diagonal, {{1, 1}, {3, 3}}));
}

TEST(Tessellator, CoversTheShoelaceAreaOfConcavePolygons)
{
    CRandom random(3);
    CTessellator tessellator;
    for (int round = 0; round < 20; ++round)
    {
        CPolygon star;
        for (int i = 0; i < 40; ++i)
            star.emplace_back(CVector2(random.NextRange(60, 100), 0).Rotated(static_cast<float>(i) * 0.157f));
        float shoelace = 0.0f;
        for (size_t i = 0; i < star.size(); ++i)
            shoelace += CVector2::Cross(star[i].XY(), star[(i + 1) % star.size()].XY()) / 2;

        tessellator.FillPolygon(star);
        EXPECT_NEAR(SignedArea(tessellator), shoelace, 0.05f);
    }
}

TEST(Tessellator, CutsTheOverlapOfTwoContoursAndBlendsTheNewVertices)
{
    CTessellator tessellator;
    tessellator.SetWindingRule(WindingRule::AbsAtLeastTwo);
    tessellator.BeginPolygon();
    for (const float offset : {0.0f, 6.0f})
    {
        tessellator.BeginContour();
        for (const CVector2 corner : {CVector2(0, 0), CVector2(10, 0), CVector2(10, 10), CVector2(0, 10)})
            tessellator.AddVertex({corner.x + offset, corner.y + offset, 0, 7, corner.x + offset, corner.y + offset});
        tessellator.EndContour();
    }
    tessellator.EndPolygon();
    tessellator.CompactVertices();

    EXPECT_FLOAT_EQ(SignedArea(tessellator), 16.0f);
    ASSERT_EQ(tessellator.GetVertices().size(), 4u);
    for (const CTessVertex& vertex : tessellator.GetVertices())
    {
        EXPECT_NEAR(vertex.u, vertex.x, 1e-4f);
        EXPECT_NEAR(vertex.v, vertex.y, 1e-4f);
        EXPECT_EQ(vertex.color, 7u);
    }
}

TEST(Tessellator, ReportsErrorsAndStaysUsable)
{
    CTessellator tessellator;
    EXPECT_THAT([&] { tessellator.FillPolygon(CPolygon(65536)); }, Testing::ThrowsWith("More than 65535 vertices"));
    EXPECT_THAT([&] { tessellator.FillPolygon({{NAN, 0, 0}}); }, Testing::ThrowsWith("TessError(...) : FAILED"));
    tessellator.FillPolygon(kHorseshoe);
    EXPECT_FLOAT_EQ(SignedArea(tessellator), 700.0f);
}

TEST(TriangleList, ScattersPointsEvenly)
{
    CRandom random(11);
    CTriangleList triangles;
    EXPECT_EQ(triangles.RandomPoint(random), CVector3());

    triangles.BuildFromPolygon(kHorseshoe);
    int inTheBridge = 0;
    for (int i = 0; i < 7000; ++i)
    {
        const CVector3 point = triangles.RandomPoint(random);
        ASSERT_TRUE(kHorseshoe.ContainsPoint(point.XY()));
        inTheBridge += point.y < 10;
    }
    EXPECT_NEAR(inTheBridge, 3000, 150);
}
