#pragma once

#include "engine/geometry/vector.h"

// Matrices are row-major and act on column vectors, so the translation is the last column. A new matrix is the
// identity. `a * b` is always the mathematical product, which applies b first; the order of the named `Multiply`
// differs between the types and is given with each.

namespace Engine::Geometry
{

/// A 2D affine transform: (x, y) maps to (m[0] x + m[1] y + m[2], m[3] x + m[4] y + m[5]).
struct CMatrix23
{
    float m[6] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f};

    constexpr CMatrix23() = default;
    constexpr CMatrix23(float m0, float m1, float m2, float m3, float m4, float m5) : m{m0, m1, m2, m3, m4, m5} {}

    static constexpr CMatrix23 Translation(float x, float y) { return {1.0f, 0.0f, x, 0.0f, 1.0f, y}; }
    static constexpr CMatrix23 Translation(const CVector2& offset) { return Translation(offset.x, offset.y); }
    static constexpr CMatrix23 Scaling(float sx, float sy) { return {sx, 0.0f, 0.0f, 0.0f, sy, 0.0f}; }
    static CMatrix23 Rotation(float angle);

    /// What the transform does to x and y in the plane z = 0.
    static CMatrix23 FromMatrix34(const CMatrix34& matrix);

    /// The transform that takes the three points `from` onto the three points `to`.
    static CMatrix23 FromTriangles(const CVector2 (&from)[3], const CVector2 (&to)[3]);

    /// Applies `first`, then `second`: second * first.
    [[nodiscard]] static CMatrix23 Multiply(const CMatrix23& first, const CMatrix23& second);

    /// These two act after the existing transform.
    void Scale(float sx, float sy);
    void Translate(const CVector2& offset);

    /// These two act before the existing transform. A pivot is a translation by its negative.
    void Rotate(float angle);
    void ApplyPivot(const CVector2& pivot);

    /// The inverse, or a copy when the determinant's magnitude is below 0.00001.
    [[nodiscard]] CMatrix23 Invert() const;

    constexpr CVector2 TransformPoint(const CVector2& point) const
    {
        return {m[0] * point.x + m[1] * point.y + m[2], m[3] * point.x + m[4] * point.y + m[5]};
    }

    /// Leaves the translation out.
    constexpr CVector2 TransformDirection(const CVector2& direction) const
    {
        return {m[0] * direction.x + m[1] * direction.y, m[3] * direction.x + m[4] * direction.y};
    }

    constexpr CVector2 GetTranslation() const { return {m[2], m[5]}; }
    bool IsIdentity() const { return *this == CMatrix23(); }

    void Serialize(CArchive& archive);

    bool operator==(const CMatrix23&) const = default;
    CMatrix23 operator*(const CMatrix23& other) const { return Multiply(other, *this); }
};

/// A 2D transform together with what drawing and hit testing keep asking about it.
struct CTransform2D
{
    CMatrix23 matrix;
    CMatrix23 inverse;
    bool isIdentity = true;
    /// Neither rotated, sheared nor mirrored.
    bool isAxisAligned = true;

    /// Returns `isAxisAligned`.
    bool SetWithInverse(const CMatrix23& newMatrix);
};

/// A 3D affine transform, indexed m[row][column]. The fourth row is implied.
struct CMatrix34
{
    float m[3][4] = {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}};

    static CMatrix34 FromMatrix23(const CMatrix23& matrix);
    /// The upper three rows.
    static CMatrix34 FromMatrix44(const CMatrix44& matrix);
    static CMatrix34 FromQuaternion(const CQuaternion& rotation);
    /// The inverse rotation.
    static CMatrix34 FromQuaternionTransposed(const CQuaternion& rotation);
    static CMatrix34 Translation(const CVector3& offset);
    static CMatrix34 Scaling(const CVector3& factors);
    static CMatrix34 RotationX(float angle);
    static CMatrix34 RotationY(float angle);
    static CMatrix34 RotationZ(float angle);

    /// Applies `b`, then `a`: a * b.
    [[nodiscard]] static CMatrix34 Multiply(const CMatrix34& a, const CMatrix34& b);

    /// These act after the existing transform, so the rows' translations are scaled too.
    void ScaleRows(float sx, float sy, float sz);
    void ScaleRows(const CVector3& factors) { ScaleRows(factors.x, factors.y, factors.z); }
    void Translate(const CVector3& offset);

    /// These act before the existing transform. A pivot is a translation by its negative.
    void ScaleColumns(float sx, float sy, float sz, float translationFactor = 1.0f);
    void RotateZ(float angle);
    void ApplyPivot(float x, float y, float z);
    void ApplyPivot(const CVector3& pivot) { ApplyPivot(pivot.x, pivot.y, pivot.z); }

    /// The inverse, or a copy when the determinant's magnitude is below 0.00001.
    [[nodiscard]] CMatrix34 Invert() const;

    constexpr CVector3 TransformPoint(const CVector3& point) const
    {
        return TransformDirection(point) + GetTranslation();
    }

    /// Takes the point at z = 0 and drops the z of the result.
    constexpr CVector2 TransformPoint2D(const CVector2& point) const { return TransformPoint(CVector3(point)).XY(); }

    /// Leaves the translation out.
    constexpr CVector3 TransformDirection(const CVector3& direction) const
    {
        return {m[0][0] * direction.x + m[0][1] * direction.y + m[0][2] * direction.z,
                m[1][0] * direction.x + m[1][1] * direction.y + m[1][2] * direction.z,
                m[2][0] * direction.x + m[2][1] * direction.y + m[2][2] * direction.z};
    }

    constexpr CVector3 GetTranslation() const { return {m[0][3], m[1][3], m[2][3]}; }
    void SetTranslation(const CVector3& translation);
    bool IsIdentity() const { return *this == CMatrix34(); }

    void Serialize(CArchive& archive);

    bool operator==(const CMatrix34&) const = default;
    CMatrix34 operator*(const CMatrix34& other) const { return Multiply(*this, other); }
};

/// A projective transform, indexed m[row][column].
struct CMatrix44
{
    float m[4][4] = {
        {1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};

    static CMatrix44 FromMatrix34(const CMatrix34& matrix);

    /// Projections onto the cube from -1 to 1, looking down the negative z axis.
    static CMatrix44 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static CMatrix44 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);

    /// Applies `first`, then `second`: second * first.
    [[nodiscard]] static CMatrix44 Multiply(const CMatrix44& first, const CMatrix44& second);

    /// Scales before the existing transform.
    void ScaleColumns(float sx, float sy, float sz);

    [[nodiscard]] CMatrix44 Transposed() const;
    CVector4 Transform(const CVector4& vector) const;

    bool operator==(const CMatrix44&) const = default;
    CMatrix44 operator*(const CMatrix44& other) const { return Multiply(other, *this); }
};

} // namespace Engine::Geometry
