#include "engine/geometry/affine_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Engine::Geometry
{
namespace
{

constexpr float kPolarTolerance = 1e-6f;
// The iteration converges in a handful of steps; the limit only guards against rounding that never settles.
constexpr int kMaxPolarSteps = 100;
constexpr int kMaxJacobiSweeps = 20;
constexpr float kSqrtHalf = 0.7071067811865476f;

using Triple = std::array<float, 3>;
using Matrix3 = std::array<Triple, 3>;

constexpr Matrix3 kIdentity = {{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}};

CVector3 ToVector(const Triple& values)
{
    return {values[0], values[1], values[2]};
}

Triple ToTriple(const CVector3& vector)
{
    return {vector.x, vector.y, vector.z};
}

template <class Element>
Matrix3 MakeMatrix(Element element)
{
    Matrix3 result;
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column)
            result[row][column] = element(row, column);
    return result;
}

Matrix3 Transposed(const Matrix3& m)
{
    return MakeMatrix([&](size_t row, size_t column) { return m[column][row]; });
}

Matrix3 WeightedSum(float weightA, const Matrix3& a, float weightB, const Matrix3& b)
{
    return MakeMatrix([&](size_t row, size_t column) { return weightA * a[row][column] + weightB * b[row][column]; });
}

Matrix3 Cofactors(const Matrix3& m)
{
    const auto cross = [&](size_t a, size_t b) { return ToTriple(CVector3::Cross(ToVector(m[a]), ToVector(m[b]))); };
    return {cross(1, 2), cross(2, 0), cross(0, 1)};
}

float AbsoluteSum(const Triple& values)
{
    return std::abs(values[0]) + std::abs(values[1]) + std::abs(values[2]);
}

const Triple& LargestRow(const Matrix3& m)
{
    return *std::ranges::max_element(m, {}, AbsoluteSum);
}

float RowNorm(const Matrix3& m)
{
    return AbsoluteSum(LargestRow(m));
}

float ColumnNorm(const Matrix3& m)
{
    return RowNorm(Transposed(m));
}

/// Of length between 0.5 and 1 for any direction that is not zero.
Triple Perpendicular(const Triple& direction)
{
    const auto smallest = std::ranges::min_element(direction, {}, [](float value) { return std::abs(value); });
    const CVector3 axis = ToVector(kIdentity[static_cast<size_t>(smallest - direction.begin())]);
    return ToTriple(CVector3::Cross((ToVector(direction) / AbsoluteSum(direction)).Normalized(), axis));
}

/// Gives a singular matrix some extent along one of the directions that it flattens, without mirroring.
/// Its orthogonal factor stays valid for the matrix that it was.
Matrix3 RaiseRank(const Matrix3& m)
{
    const float size = RowNorm(m);
    if (size == 0.0f)
        return kIdentity;

    Matrix3 missing = Cofactors(m);
    if (RowNorm(missing) == 0.0f)
    {
        const Triple left = Perpendicular(LargestRow(Transposed(m)));
        const Triple right = Perpendicular(LargestRow(m));
        missing = MakeMatrix([&](size_t row, size_t column) { return left[row] * right[column]; });
    }
    return WeightedSum(1.0f / size, m, 1.0f / RowNorm(missing), missing);
}

struct PolarFactors
{
    Matrix3 orthogonal;
    Matrix3 stretch;
    bool mirrors = false;
};

/// Averages the matrix with its inverse transpose, suitably scaled, until it is orthogonal.
PolarFactors DecomposePolar(const Matrix3& matrix)
{
    Matrix3 current = Transposed(matrix);
    float determinant = 0.0f;
    for (int step = 0; step < kMaxPolarSteps; ++step)
    {
        const Matrix3 cofactors = Cofactors(current);
        determinant = CVector3::Dot(ToVector(current[0]), ToVector(cofactors[0]));
        if (determinant == 0.0f)
        {
            current = RaiseRank(current);
            continue;
        }

        const float ratio = (ColumnNorm(cofactors) * RowNorm(cofactors)) / (ColumnNorm(current) * RowNorm(current));
        const float gamma = std::sqrt(std::sqrt(ratio) / std::abs(determinant));
        const Matrix3 previous = current;
        current = WeightedSum(gamma * 0.5f, current, 0.5f / (gamma * determinant), cofactors);
        if (!(ColumnNorm(WeightedSum(1.0f, previous, -1.0f, current)) > ColumnNorm(current) * kPolarTolerance))
            break;
    }

    const Matrix3 columns = Transposed(matrix);
    const Matrix3 stretch = MakeMatrix(
        [&](size_t row, size_t column) { return CVector3::Dot(ToVector(current[row]), ToVector(columns[column])); });
    return {Transposed(current), WeightedSum(0.5f, stretch, 0.5f, Transposed(stretch)), determinant < 0.0f};
}

CQuaternion ToQuaternion(const Matrix3& m)
{
    const float trace = m[0][0] + m[1][1] + m[2][2];
    if (trace >= 0.0f)
    {
        const float root = std::sqrt(trace + 1.0f);
        const float factor = 0.5f / root;
        return {root * 0.5f, (m[2][1] - m[1][2]) * factor, (m[0][2] - m[2][0]) * factor, (m[1][0] - m[0][1]) * factor};
    }

    size_t i = m[1][1] > m[0][0] ? 1 : 0;
    if (m[2][2] > m[i][i])
        i = 2;
    const size_t j = (i + 1) % 3;
    const size_t k = (i + 2) % 3;
    const float root = std::sqrt(m[i][i] - (m[j][j] + m[k][k]) + 1.0f);
    const float factor = 0.5f / root;
    Triple axis;
    axis[i] = root * 0.5f;
    axis[j] = (m[i][j] + m[j][i]) * factor;
    axis[k] = (m[k][i] + m[i][k]) * factor;
    return {(m[k][j] - m[j][k]) * factor, axis[0], axis[1], axis[2]};
}

/// Stretch factors along the axes that a rotation turns the coordinate axes into.
struct Stretch
{
    CQuaternion rotation;
    Triple factors;
};

/// The tangent of the Jacobi rotation that clears an off-diagonal value between two diagonal ones `gap` apart.
double JacobiTangent(double offDiagonal, double gap)
{
    if (std::abs(gap) + 100.0 * std::abs(offDiagonal) == std::abs(gap))
        return offDiagonal / gap;
    const double theta = 0.5 * gap / offDiagonal;
    const double tangent = 1.0 / (std::abs(theta) + std::sqrt(theta * theta + 1.0));
    return theta < 0.0 ? -tangent : tangent;
}

Stretch Diagonalize(const Matrix3& symmetric)
{
    std::array<double, 3> diagonal = {symmetric[0][0], symmetric[1][1], symmetric[2][2]};
    // Each is indexed by the axis that it does not involve.
    std::array<double, 3> offDiagonal = {symmetric[1][2], symmetric[2][0], symmetric[0][1]};
    Matrix3 axes = kIdentity;

    for (int sweep = 0; sweep < kMaxJacobiSweeps && offDiagonal != std::array<double, 3>{}; ++sweep)
    {
        for (const size_t axis : {2u, 1u, 0u})
        {
            if (offDiagonal[axis] == 0.0)
                continue;
            const size_t p = (axis + 1) % 3;
            const size_t q = (axis + 2) % 3;
            const double tangent = JacobiTangent(offDiagonal[axis], diagonal[q] - diagonal[p]);
            const double cosine = 1.0 / std::sqrt(tangent * tangent + 1.0);
            const auto turn = [&]<class T>(T& a, T& b) {
                const double oldA = a;
                const double oldB = b;
                a = static_cast<T>(cosine * (oldA - tangent * oldB));
                b = static_cast<T>(cosine * (oldB + tangent * oldA));
            };

            diagonal[p] -= tangent * offDiagonal[axis];
            diagonal[q] += tangent * offDiagonal[axis];
            offDiagonal[axis] = 0.0;
            turn(offDiagonal[q], offDiagonal[p]);
            for (Triple& row : axes)
                turn(row[p], row[q]);
        }
    }
    return {ToQuaternion(axes),
            {static_cast<float>(diagonal[0]), static_cast<float>(diagonal[1]), static_cast<float>(diagonal[2])}};
}

/// The rotations that map the set of coordinate axes onto itself, each with both signs, the identity first.
std::vector<CQuaternion> MakeAxisPermutations()
{
    std::vector<CQuaternion> rotations;
    for (const auto& [count, size] : {std::pair(1, 1.0f), std::pair(2, kSqrtHalf), std::pair(4, 0.5f)})
    {
        const float values[] = {size, 0.0f, -size};
        for (const float w : values)
            for (const float x : values)
                for (const float y : values)
                    for (const float z : values)
                        if ((w != 0.0f) + (x != 0.0f) + (y != 0.0f) + (z != 0.0f) == count)
                            rotations.emplace_back(w, x, y, z);
    }
    return rotations;
}

Stretch RelabelAxes(const Stretch& stretch)
{
    static const std::vector<CQuaternion> permutations = MakeAxisPermutations();
    const CQuaternion best =
        *std::ranges::max_element(permutations, {}, [&](const CQuaternion& p) { return (stretch.rotation * p).w; });

    const CMatrix34 permutation = CMatrix34::FromQuaternion(best);
    Stretch result{stretch.rotation * best, stretch.factors};
    for (size_t from = 0; from < 3; ++from)
        for (size_t to = 0; to < 3; ++to)
            if (std::abs(permutation.m[from][to]) > 0.5f)
                result.factors[to] = stretch.factors[from];
    return result;
}

/// With two equal factors only the direction of the third matters, so the nearest axis is swung straight onto it.
Stretch AlignSingleAxis(const Stretch& stretch, size_t single)
{
    const CVector3 direction =
        CMatrix34::FromQuaternion(stretch.rotation).TransformDirection(ToVector(kIdentity[single]));
    const Triple cosines = ToTriple(direction);
    const auto nearest = static_cast<size_t>(
        std::ranges::max_element(cosines, {}, [](float value) { return std::abs(value); }) - cosines.begin());

    const float w = std::sqrt(0.5f * (1.0f + std::abs(cosines[nearest])));
    const CVector3 swing =
        CVector3::Cross(ToVector(kIdentity[nearest]), direction) * std::copysign(0.5f / w, cosines[nearest]);
    Stretch result{{w, swing.x, swing.y, swing.z}, {}};
    result.factors.fill(stretch.factors[(single + 1) % 3]);
    result.factors[nearest] = stretch.factors[single];
    return result;
}

/// Of all the ways to write the same stretch, the one with the least rotation, which interpolates best.
Stretch Snuggle(const Stretch& stretch)
{
    const Triple& k = stretch.factors;
    if (k[0] == k[1] && k[0] == k[2])
        return {{}, k};
    for (size_t single = 0; single < 3; ++single)
        if (k[(single + 1) % 3] == k[(single + 2) % 3])
            return AlignSingleAxis(stretch, single);
    return RelabelAxes(stretch);
}

} // namespace

CAffineParts DecomposeAffine(const CMatrix44& matrix)
{
    const PolarFactors polar =
        DecomposePolar(MakeMatrix([&](size_t row, size_t column) { return matrix.m[row][column]; }));
    const float sign = polar.mirrors ? -1.0f : 1.0f;
    const Matrix3 rotation =
        MakeMatrix([&](size_t row, size_t column) { return sign * polar.orthogonal[row][column]; });
    const Stretch stretch = Snuggle(Diagonalize(polar.stretch));
    return {{matrix.m[0][3], matrix.m[1][3], matrix.m[2][3]},
            ToQuaternion(rotation),
            stretch.rotation,
            ToVector(stretch.factors),
            sign};
}

CMatrix44 ComposeAffine(const CAffineParts& parts)
{
    CMatrix34 matrix = CMatrix34::Scaling({parts.sign, parts.sign, parts.sign});
    matrix.SetTranslation(parts.translation);
    matrix = matrix * CMatrix34::FromQuaternion(parts.rotation) * CMatrix34::FromQuaternion(parts.stretchRotation);
    matrix.ScaleColumns(parts.stretch.x, parts.stretch.y, parts.stretch.z);

    CMatrix44 result = CMatrix44::FromMatrix34(matrix * CMatrix34::FromQuaternionTransposed(parts.stretchRotation));
    result.m[3][3] = 0.0f;
    return result;
}

CAffineParts InterpolateAffine(const CAffineParts& from, const CAffineParts& to, float t)
{
    return {from.translation + (to.translation - from.translation) * t,
            CQuaternion::Slerp(from.rotation, to.rotation, t),
            CQuaternion::Slerp(from.stretchRotation, to.stretchRotation, t),
            from.stretch + (to.stretch - from.stretch) * t, from.sign};
}

} // namespace Engine::Geometry
