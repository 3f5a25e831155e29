#pragma once

#include "engine/geometry/vector.h"

namespace Engine::Geometry
{

/// A rotation, scalar first. The default is no rotation.
struct CQuaternion
{
    float w = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr CQuaternion() = default;
    constexpr CQuaternion(float newW, float newX, float newY, float newZ) : w(newW), x(newX), y(newY), z(newZ) {}

    /// The axis is used as it is, not normalised.
    static CQuaternion FromAxisAngle(const CAXYZ& rotation);

    /// The rotation about x, then y, then z.
    static CQuaternion FromEuler(float angleX, float angleY, float angleZ);

    /// Interpolates along the shorter arc. The result is not renormalised.
    static CQuaternion Slerp(const CQuaternion& from, const CQuaternion& to, float t);

    /// All four values are zero when the rotation is too small to have an axis.
    CAXYZ ToAxisAngle() const;

    constexpr CQuaternion Conjugate() const { return {w, -x, -y, -z}; }

    /// In the order w, x, y, z.
    void Serialize(CArchive& archive);

    bool operator==(const CQuaternion&) const = default;

    /// The rotation that applies `other` first.
    CQuaternion operator*(const CQuaternion& other) const;
};

} // namespace Engine::Geometry
