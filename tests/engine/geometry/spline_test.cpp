#include "engine/core/archive.h"
#include "engine/geometry/spline.h"
#include "tests/support/damage.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Geometry;

namespace
{

/// Sides of 30, 40 and 50.
CSpline Triangle(bool closed = true)
{
    CSpline spline;
    for (const CVector3 corner : {CVector3(0, 0, 0), CVector3(30, 0, 0), CVector3(30, 40, 0)})
        spline.AddCorner(corner);
    spline.UpdateTangents();
    spline.SetClosed(closed);
    spline.BuildLengthTable();
    return spline;
}

CSpline Read(std::span<const uint8_t> bytes)
{
    CMemoryStream stream(bytes);
    return CArchive(stream, CArchive::Mode::Read).Read<CSpline>();
}

template <class... Words>
std::vector<uint8_t> Bytes(Words... words)
{
    CMemoryStream stream;
    CArchive(stream, CArchive::Mode::Write).Serialize(words...);
    return stream.CopyBytes();
}

} // namespace

TEST(Spline, MovesAtConstantSpeedWrappingOrClamping)
{
    const CSpline ring = Triangle();
    EXPECT_EQ(ring.GetPoint(1).inHandle, CVector3(20, 0, 0));
    EXPECT_NEAR(ring.GetLength(), 120.0f, 1e-3f);
    for (const float distance : {0.5f, 1.5f, -0.5f})
        EXPECT_LT(CVector3::Distance(ring.GetPointAtDistance(distance), {30, 30, 0}), 1e-3f) << distance;
    EXPECT_NEAR(ring.GetDistanceAt(1, 0.3f), 0.35f, 1e-5f);
    EXPECT_NEAR(ring.GetDistanceAt(2, 1.0f), 1.0f, 1e-5f);
    EXPECT_EQ(ring.LocateParameter(1).segment, 2);
    EXPECT_EQ(ring.LocateParameter(1).t, 1.0f);

    const CSpline path = Triangle(false);
    EXPECT_EQ(path.GetPointAtDistance(-0.5f), CVector3());
    EXPECT_LT(CVector3::Distance(path.GetPointAtDistance(1.5f), {30, 40, 0}), 1e-3f);
}

TEST(Spline, StandsStillWithoutSegmentsOrLength)
{
    for (const auto& [points, closed] : {std::pair(0, true), {1, false}, {3, true}})
    {
        CSpline spline;
        spline.SetClosed(closed);
        for (int i = 0; i < points; ++i)
            spline.AddCorner({4, 2, 0});
        spline.BuildLengthTable();
        EXPECT_EQ(spline.LocateDistance(0.7f).segment, 0);
        EXPECT_EQ(spline.LocateDistance(0.7f).t, 0.0f);
        EXPECT_EQ(spline.GetPointAtDistance(0.7f), points ? CVector3(4, 2, 0) : CVector3());
    }
}

TEST(Spline, FindsTheNearestPoint)
{
    const CSplineLocation nearest = Triangle().NearestPoint({35, 13, 0});
    EXPECT_EQ(nearest.segment, 1);
    EXPECT_NEAR(nearest.t, 0.325f, 0.01f);
}

TEST(Spline, FlattensOnlyWhatIsCurved)
{
    EXPECT_EQ(Triangle().Flatten(0.1f), CPolygon({{0, 0, 0}, {30, 0, 0}, {30, 40, 0}}));

    // The arch rises 30 above its chord; halved, each half strays 7.5 from its own.
    CSpline arch;
    arch.SetClosed(false);
    arch.AddPoint({.position = {0, 0, 0}, .outHandle = {20, 40, 0}});
    arch.AddPoint({.position = {60, 0, 0}, .inHandle = {40, 40, 0}});
    EXPECT_EQ(arch.Flatten(11), CPolygon({{0, 0, 0}, {30, 30, 0}, {60, 0, 0}}));
    EXPECT_EQ(arch.Flatten(10).size(), 4u);
}

TEST(Spline, FitsOntoGivenPoints)
{
    const CMatrix23 fit = Triangle().FitToPoints({5, 5}, {-1, 2}, {7, -3});
    EXPECT_LT(CVector2::Distance(fit.TransformPoint({0, 0}), {7, -3}), 1e-4f);
    EXPECT_LT(CVector2::Distance(fit.TransformPoint({30, 0}), {-1, 2}), 1e-4f);
    EXPECT_LT(CVector2::Distance(fit.TransformPoint({30, 40}), {5, 5}), 1e-4f);

    const CMatrix23 placed = Triangle().GetPlacementTransform({-79, 61}, {1, 1});
    EXPECT_LT(CVector2::Distance(placed.TransformPoint({30, 0}), {1, 61}), 1e-3f);
}

TEST(Spline, ReadsBothVersionsFlatAndWritesTheNewer)
{
    const auto current = Bytes(0xCACA, 0x102, 64, 1, 0, 0x100, 1, 0, 1.f, 2.f, 9.f, 3.f, 4.f, 9.f, 5.f, 6.f, 9.f, 2, 0);
    const auto old = Bytes(0xCACA, 0x101, 0, 1, 0, 0x100, 1, 4, 77, 1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 2, 0);
    const CSplinePoint expected{{5, 6, 0}, {1, 2, 0}, {9, 10, 0}, HandleType::Smooth, HandleType::Free};
    EXPECT_EQ(Read(current).GetPoints(), std::vector{expected});
    EXPECT_EQ(Read(old).GetPoints(), std::vector{expected});
    EXPECT_EQ(Bytes(Read(old)),
              Bytes(0xCACA, 0x102, 64, 1, 0, 0x100, 1, 0, 1.f, 2.f, 0.f, 9.f, 10.f, 0.f, 5.f, 6.f, 0.f, 2, 0));
    EXPECT_THROW(Read(Bytes(0xCACB, 0x102, 0)), PlaceSDK::CPlaceException);

    Testing::ExpectSurvivesDamage(Bytes(Triangle()), [](std::span<const uint8_t> bytes) {
        CSpline spline = Read(bytes);
        spline.BuildLengthTable();
        spline.GetPointAtDistance(0.5f);
    });
}
