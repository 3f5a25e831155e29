#include "engine/geometry/affine_parts.h"
#include "engine/geometry/angle.h"
#include "engine/geometry/random.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Geometry;

namespace
{

float LargestDifference(const CMatrix34& a, const CMatrix34& b)
{
    float largest = 0.0f;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            largest = std::isfinite(a.m[row][column]) ? std::max(largest, std::abs(a.m[row][column] - b.m[row][column]))
                                                      : 1e9f;
    return largest;
}

CAffineParts Decompose(const CMatrix34& matrix)
{
    return DecomposeAffine(CMatrix44::FromMatrix34(matrix));
}

float RoundTripError(const CMatrix34& matrix)
{
    return LargestDifference(CMatrix34::FromMatrix44(ComposeAffine(Decompose(matrix))), matrix);
}

} // namespace

TEST(Matrix, EachMultiplyKeepsItsOwnOrder)
{
    const CMatrix23 move = CMatrix23::Translation(1, 0);
    const CMatrix23 grow = CMatrix23::Scaling(2, 2);
    EXPECT_EQ(CMatrix23::Multiply(move, grow).TransformPoint({}), CVector2(2, 0));

    const CMatrix34 move3 = CMatrix34::FromMatrix23(move);
    const CMatrix34 grow3 = CMatrix34::FromMatrix23(grow);
    EXPECT_EQ(CMatrix34::Multiply(move3, grow3).TransformPoint({}), CVector3(1, 0, 0));
    EXPECT_EQ(CMatrix44::Multiply(CMatrix44::FromMatrix34(move3), CMatrix44::FromMatrix34(grow3)).m[0][3], 2.0f);
}

TEST(Matrix, RotationAndPivotActFirstAndScaleLast)
{
    CMatrix23 matrix = CMatrix23::Translation(10, 20);
    matrix.Rotate(kHalfPi);
    matrix.ApplyPivot({1, 0});
    matrix.Scale(2, 3);
    EXPECT_LT(CVector2::Distance(matrix.TransformPoint({2, 0}), {20, 63}), 1e-5f);
    EXPECT_LT(CVector2::Distance(matrix.Invert().TransformPoint({20, 63}), {2, 0}), 1e-5f);
}

TEST(Matrix, InvertsUnlessNearlySingular)
{
    const CMatrix34 matrix{{{1, 2, 0, 5}, {0, 1, 3, -2}, {4, 0, 1, 7}}};
    EXPECT_LT(LargestDifference(matrix * matrix.Invert(), {}), 1e-5f);

    const CMatrix23 tiny = CMatrix23::Scaling(0.001f, 0.001f);
    EXPECT_EQ(tiny.Invert(), tiny);
    EXPECT_EQ(CMatrix34::FromMatrix23(tiny).Invert(), CMatrix34::FromMatrix23(tiny));
}

TEST(Matrix, ProjectionsMapTheirCornersOntoTheUnitCube)
{
    EXPECT_EQ(CMatrix44::Ortho(0, 8, 4, 0, -1, 1).Transform({8, 4, 1, 1}), CVector4(1, -1, -1, 1));
    EXPECT_EQ(CMatrix44::Frustum(-1, 3, -2, 2, 2, 6).Transform({9, 6, -6, 1}), CVector4(6, 6, 6, 6));
}

TEST(Quaternion, AgreesWithTheRotationMatrices)
{
    const CMatrix34 expected = CMatrix34::RotationZ(0.3f) * CMatrix34::RotationY(-1.1f) * CMatrix34::RotationX(0.7f);
    const CQuaternion rotation = CQuaternion::FromEuler(0.7f, -1.1f, 0.3f);
    EXPECT_LT(LargestDifference(CMatrix34::FromQuaternion(rotation), expected), 1e-6f);
    EXPECT_LT(
        LargestDifference(CMatrix34::FromQuaternion(CQuaternion::FromAxisAngle(rotation.ToAxisAngle())), expected),
        1e-5f);
    EXPECT_EQ(CQuaternion().ToAxisAngle(), CAXYZ(0, 0, 0, 0));
}

TEST(Quaternion, InterpolatesAlongTheShorterArc)
{
    const CQuaternion farSide = CQuaternion::FromAxisAngle({1.0f - kTwoPi, 0, 0, 1});
    EXPECT_NEAR(CQuaternion::Slerp({}, farSide, 0.25f).ToAxisAngle().angle, 0.25f, 1e-5f);
    EXPECT_EQ(CQuaternion::Slerp({}, {-1, 0, 0, 0}, 0.5f), CQuaternion());
}

TEST(AffineParts, ReproduceRandomMatricesMirroredOnesIncluded)
{
    CRandom random(7);
    int mirrored = 0;
    for (int round = 0; round < 2000; ++round)
    {
        CMatrix34 matrix;
        for (auto& row : matrix.m)
            for (float& element : row)
                element = random.NextRange(-2, 2);
        ASSERT_LT(RoundTripError(matrix), 1e-4f) << round;
        // No relabelling of the axes is further from the identity than this.
        ASSERT_GT(Decompose(matrix).stretchRotation.w, 0.85f) << round;
        mirrored += Decompose(matrix).sign < 0;
    }
    EXPECT_NEAR(mirrored, 1000, 100);
}

TEST(AffineParts, ReproduceSingularMatricesAndEqualStretches)
{
    const CMatrix34 cases[] = {
        CMatrix34::Scaling({0, 0, 0}),
        CMatrix34::Scaling({-1, 1, 1}),
        CMatrix34::Scaling({2, 0, -3}),
        CMatrix34::RotationZ(2.0f) * CMatrix34::Scaling({2, 5, 0}),
        {{{1, 2, 3, 1}, {2, 4, 6, 2}, {-1, -2, -3, 3}}},
        {{{2, 1, 0, 0}, {1, 2, 0, 0}, {0, 0, 1, 0}}},
        {{{2, 0, -1, 0}, {0, 3, 0, 0}, {-1, 0, 2, 0}}},
    };
    for (const CMatrix34& matrix : cases)
        EXPECT_LT(RoundTripError(matrix), 1e-4f) << &matrix - cases;
}

TEST(AffineParts, InterpolateWithoutShrinkingOnTheWay)
{
    const CAffineParts from = Decompose(CMatrix34::Translation({2, 0, 0}));
    EXPECT_EQ(from.rotation, CQuaternion());
    EXPECT_EQ(from.stretchRotation, CQuaternion());

    const CAffineParts to = Decompose(CMatrix34::RotationZ(2.0f) * CMatrix34::Scaling({3, 5, 1}));
    const CMatrix34 expected =
        CMatrix34::Translation({1, 0, 0}) * CMatrix34::RotationZ(1.0f) * CMatrix34::Scaling({2, 3, 1});
    EXPECT_LT(LargestDifference(CMatrix34::FromMatrix44(ComposeAffine(InterpolateAffine(from, to, 0.5f))), expected),
              1e-4f);
}
