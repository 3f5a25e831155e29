#include "engine/geometry/angle.h"
#include "engine/geometry/rect.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Geometry;

TEST(Vector, RoundsHalvesUpwards)
{
    EXPECT_EQ(CPoint::FromVector2({-0.5f, 2.5f}), CPoint(0, 3));
    EXPECT_EQ(CPoint::FromVector2({-1.5f, 1.49f}), CPoint(-1, 1));
}

TEST(Vector, NormalizesAllButTheShortest)
{
    EXPECT_EQ(CVector2(0, -4).Normalized(), CVector2(0, -1));
    EXPECT_EQ(CVector3(0.000005f, 0, 0).Normalized(), CVector3(0.000005f, 0, 0));
    EXPECT_LT(CVector2::Distance(CVector2(2, 1).Rotated(kHalfPi), {-1, 2}), 1e-6f);
}

TEST(Vector, FractionsKeepTheirSignOnTheNumerator)
{
    EXPECT_EQ(ReduceFraction(16100, 9000), CPoint(161, 90));
    EXPECT_EQ(ReduceFraction(6, -4), CPoint(-3, 2));
    EXPECT_EQ(ReduceFraction(0, 0), CPoint(0, 0));
    EXPECT_EQ(RotateSizeByQuarterTurns(-1, 4, -3), CPoint(3, 4));
}

TEST(Rect, FloatRectanglesIncludeTheirEdgesAndPixelRectanglesDoNot)
{
    const CRectF area(0, 0, 10, 10);
    EXPECT_TRUE(area.Contains(10, 10));
    EXPECT_TRUE(area.Overlaps({10, 0, 20, 10}));

    const CRect pixels(0, 0, 10, 10);
    EXPECT_FALSE(PointInRect(pixels, 10, 5));
    EXPECT_TRUE(PointInRect(pixels, 0, 9));
    EXPECT_FALSE(pixels.Intersects({10, 0, 20, 10}));
    EXPECT_FALSE(pixels.Intersects({5, 5, 5, 8}));
    EXPECT_TRUE(pixels.Intersects(pixels));
}

TEST(Rect, IntersectsAndCollapses)
{
    CRectF rect(0, 0, 15, 15);
    CRectF common;
    EXPECT_TRUE(rect.Intersection({10, -5, 20, 5}, common));
    EXPECT_FALSE(rect.Intersection({0, 16, 5, 20}, common));
    EXPECT_EQ(common, CRectF(10, 0, 15, 5));

    rect.Deflate(10, 10);
    EXPECT_EQ(rect, CRectF(5, 5, 5, 5));
}

TEST(Rect, GrowsToHoldAnotherAndEmptyRectanglesHoldNothing)
{
    struct Case
    {
        const char* what;
        CRect rect;
        CRect other;
        CRect grown;
    };
    const Case cases[] = {
        {"apart", {0, 0, 10, 10}, {20, -5, 30, 5}, {0, -5, 30, 10}},
        {"inside", {0, 0, 10, 10}, {2, 2, 4, 4}, {0, 0, 10, 10}},
        {"empty grown", {50, 50, 50, 60}, {0, 0, 10, 10}, {0, 0, 10, 10}},
        {"grown by empty", {0, 0, 10, 10}, {100, 100, 100, 120}, {0, 0, 10, 10}},
        {"both empty", {5, 5, 5, 5}, {-3, 7, 2, 7}, {5, 5, 5, 5}},
    };
    for (const Case& each : cases)
    {
        CRect rect = each.rect;
        rect.Include(each.other);
        EXPECT_EQ(rect, each.grown) << each.what;
    }
}
