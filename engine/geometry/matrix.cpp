#include "engine/geometry/matrix.h"

#include "engine/core/archive.h"
#include "engine/geometry/quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine::Geometry
{
namespace
{

constexpr float kSmallestDeterminant = 0.00001f;

/// Takes the origin and the two unit points onto the corners.
CMatrix23 TriangleFrame(const CVector2 (&corners)[3])
{
    const CVector2 u = corners[1] - corners[0];
    const CVector2 v = corners[2] - corners[0];
    return {u.x, v.x, corners[0].x, u.y, v.y, corners[0].y};
}

} // namespace

CMatrix23 CMatrix23::Rotation(float angle)
{
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    return {cosine, -sine, 0.0f, sine, cosine, 0.0f};
}

CMatrix23 CMatrix23::FromMatrix34(const CMatrix34& matrix)
{
    const auto& rows = matrix.m;
    return {rows[0][0], rows[0][1], rows[0][3], rows[1][0], rows[1][1], rows[1][3]};
}

CMatrix23 CMatrix23::FromTriangles(const CVector2 (&from)[3], const CVector2 (&to)[3])
{
    return TriangleFrame(to) * TriangleFrame(from).Invert();
}

CMatrix23 CMatrix23::Multiply(const CMatrix23& first, const CMatrix23& second)
{
    const CVector2 u = second.TransformDirection({first.m[0], first.m[3]});
    const CVector2 v = second.TransformDirection({first.m[1], first.m[4]});
    const CVector2 origin = second.TransformPoint(first.GetTranslation());
    return {u.x, v.x, origin.x, u.y, v.y, origin.y};
}

void CMatrix23::Scale(float sx, float sy)
{
    *this = {m[0] * sx, m[1] * sx, m[2] * sx, m[3] * sy, m[4] * sy, m[5] * sy};
}

void CMatrix23::Translate(const CVector2& offset)
{
    m[2] += offset.x;
    m[5] += offset.y;
}

void CMatrix23::Rotate(float angle)
{
    *this = *this * Rotation(angle);
}

void CMatrix23::ApplyPivot(const CVector2& pivot)
{
    Translate(-TransformDirection(pivot));
}

CMatrix23 CMatrix23::Invert() const
{
    const float determinant = m[0] * m[4] - m[3] * m[1];
    if (std::abs(determinant) < kSmallestDeterminant)
        return *this;

    const float factor = 1.0f / determinant;
    CMatrix23 inverse(factor * m[4], -factor * m[1], 0.0f, -factor * m[3], factor * m[0], 0.0f);
    inverse.ApplyPivot(GetTranslation());
    return inverse;
}

void CMatrix23::Serialize(CArchive& archive)
{
    archive.Serialize(m);
}

bool CTransform2D::SetWithInverse(const CMatrix23& newMatrix)
{
    matrix = newMatrix;
    inverse = matrix.Invert();
    isIdentity = matrix.IsIdentity();
    isAxisAligned = matrix.m[1] == 0.0f && matrix.m[3] == 0.0f && matrix.m[0] > 0.0f && matrix.m[4] > 0.0f;
    return isAxisAligned;
}

CMatrix34 CMatrix34::FromMatrix23(const CMatrix23& matrix)
{
    const auto& e = matrix.m;
    return {{{e[0], e[1], 0.0f, e[2]}, {e[3], e[4], 0.0f, e[5]}, {0.0f, 0.0f, 1.0f, 0.0f}}};
}

CMatrix34 CMatrix34::FromMatrix44(const CMatrix44& matrix)
{
    CMatrix34 result;
    for (int row = 0; row < 3; ++row)
        std::ranges::copy(matrix.m[row], result.m[row]);
    return result;
}

CMatrix34 CMatrix34::FromQuaternion(const CQuaternion& rotation)
{
    const auto [w, x, y, z] = rotation;
    return {{{1.0f - 2.0f * y * y - 2.0f * z * z, 2.0f * x * y - 2.0f * w * z, 2.0f * x * z + 2.0f * w * y, 0.0f},
             {2.0f * x * y + 2.0f * w * z, 1.0f - 2.0f * x * x - 2.0f * z * z, 2.0f * y * z - 2.0f * w * x, 0.0f},
             {2.0f * x * z - 2.0f * w * y, 2.0f * y * z + 2.0f * w * x, 1.0f - 2.0f * x * x - 2.0f * y * y, 0.0f}}};
}

CMatrix34 CMatrix34::FromQuaternionTransposed(const CQuaternion& rotation)
{
    return FromQuaternion(rotation.Conjugate());
}

CMatrix34 CMatrix34::Translation(const CVector3& offset)
{
    CMatrix34 result;
    result.SetTranslation(offset);
    return result;
}

CMatrix34 CMatrix34::Scaling(const CVector3& factors)
{
    return {{{factors.x, 0.0f, 0.0f, 0.0f}, {0.0f, factors.y, 0.0f, 0.0f}, {0.0f, 0.0f, factors.z, 0.0f}}};
}

CMatrix34 CMatrix34::RotationX(float angle)
{
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    return {{{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, cosine, -sine, 0.0f}, {0.0f, sine, cosine, 0.0f}}};
}

CMatrix34 CMatrix34::RotationY(float angle)
{
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    return {{{cosine, 0.0f, sine, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {-sine, 0.0f, cosine, 0.0f}}};
}

CMatrix34 CMatrix34::RotationZ(float angle)
{
    return FromMatrix23(CMatrix23::Rotation(angle));
}

CMatrix34 CMatrix34::Multiply(const CMatrix34& a, const CMatrix34& b)
{
    CMatrix34 product;
    for (int row = 0; row < 3; ++row)
    {
        const auto& left = a.m[row];
        for (int column = 0; column < 4; ++column)
            product.m[row][column] = left[0] * b.m[0][column] + left[1] * b.m[1][column] + left[2] * b.m[2][column];
        product.m[row][3] += left[3];
    }
    return product;
}

void CMatrix34::ScaleRows(float sx, float sy, float sz)
{
    for (int column = 0; column < 4; ++column)
    {
        m[0][column] *= sx;
        m[1][column] *= sy;
        m[2][column] *= sz;
    }
}

void CMatrix34::Translate(const CVector3& offset)
{
    SetTranslation(GetTranslation() + offset);
}

void CMatrix34::ScaleColumns(float sx, float sy, float sz, float translationFactor)
{
    for (auto& row : m)
    {
        row[0] *= sx;
        row[1] *= sy;
        row[2] *= sz;
        row[3] *= translationFactor;
    }
}

void CMatrix34::RotateZ(float angle)
{
    *this = *this * RotationZ(angle);
}

void CMatrix34::ApplyPivot(float x, float y, float z)
{
    Translate(-TransformDirection({x, y, z}));
}

CMatrix34 CMatrix34::Invert() const
{
    const auto row = [this](int index) { return CVector3(m[index][0], m[index][1], m[index][2]); };
    const CVector3 adjugateColumns[3] = {CVector3::Cross(row(1), row(2)), CVector3::Cross(row(2), row(0)),
                                         CVector3::Cross(row(0), row(1))};
    const float determinant = CVector3::Dot(row(0), adjugateColumns[0]);
    if (std::abs(determinant) < kSmallestDeterminant)
        return *this;

    CMatrix34 inverse;
    for (int column = 0; column < 3; ++column)
    {
        const CVector3 values = adjugateColumns[column] / determinant;
        inverse.m[0][column] = values.x;
        inverse.m[1][column] = values.y;
        inverse.m[2][column] = values.z;
    }
    inverse.ApplyPivot(GetTranslation());
    return inverse;
}

void CMatrix34::SetTranslation(const CVector3& translation)
{
    m[0][3] = translation.x;
    m[1][3] = translation.y;
    m[2][3] = translation.z;
}

void CMatrix34::Serialize(CArchive& archive)
{
    archive.Serialize(m);
}

CMatrix44 CMatrix44::FromMatrix34(const CMatrix34& matrix)
{
    CMatrix44 result;
    for (int row = 0; row < 3; ++row)
        std::ranges::copy(matrix.m[row], result.m[row]);
    return result;
}

CMatrix44 CMatrix44::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    const float width = right - left;
    const float height = top - bottom;
    const float depth = zFar - zNear;
    return {{{2.0f / width, 0.0f, 0.0f, -(right + left) / width},
             {0.0f, 2.0f / height, 0.0f, -(top + bottom) / height},
             {0.0f, 0.0f, -2.0f / depth, -(zFar + zNear) / depth},
             {0.0f, 0.0f, 0.0f, 1.0f}}};
}

CMatrix44 CMatrix44::Frustum(float left, float right, float bottom, float top, float zNear, float zFar)
{
    const float width = right - left;
    const float height = top - bottom;
    const float depth = zFar - zNear;
    return {{{2.0f * zNear / width, 0.0f, (right + left) / width, 0.0f},
             {0.0f, 2.0f * zNear / height, (top + bottom) / height, 0.0f},
             {0.0f, 0.0f, -(zFar + zNear) / depth, -2.0f * zFar * zNear / depth},
             {0.0f, 0.0f, -1.0f, 0.0f}}};
}

CMatrix44 CMatrix44::Multiply(const CMatrix44& first, const CMatrix44& second)
{
    CMatrix44 product;
    for (int row = 0; row < 4; ++row)
    {
        const auto& left = second.m[row];
        for (int column = 0; column < 4; ++column)
            product.m[row][column] = left[0] * first.m[0][column] + left[1] * first.m[1][column] +
                                     left[2] * first.m[2][column] + left[3] * first.m[3][column];
    }
    return product;
}

void CMatrix44::ScaleColumns(float sx, float sy, float sz)
{
    for (auto& row : m)
    {
        row[0] *= sx;
        row[1] *= sy;
        row[2] *= sz;
    }
}

CMatrix44 CMatrix44::Transposed() const
{
    CMatrix44 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result.m[row][column] = m[column][row];
    return result;
}

CVector4 CMatrix44::Transform(const CVector4& vector) const
{
    const auto dot = [&vector](const float(&row)[4]) {
        return row[0] * vector.x + row[1] * vector.y + row[2] * vector.z + row[3] * vector.w;
    };
    return {dot(m[0]), dot(m[1]), dot(m[2]), dot(m[3])};
}

} // namespace Engine::Geometry
