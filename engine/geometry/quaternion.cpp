#include "engine/geometry/quaternion.h"

#include "engine/core/archive.h"

#include <cmath>

namespace Engine::Geometry
{
namespace
{

constexpr float kSmallestAxisSine = 0.0001f;
constexpr float kSmallestSlerpGap = 0.00001f;

} // namespace

CQuaternion CQuaternion::FromAxisAngle(const CAXYZ& rotation)
{
    const float half = rotation.angle * 0.5f;
    const float sine = std::sin(half);
    return {std::cos(half), rotation.x * sine, rotation.y * sine, rotation.z * sine};
}

CQuaternion CQuaternion::FromEuler(float angleX, float angleY, float angleZ)
{
    const float sx = std::sin(angleX * 0.5f);
    const float cx = std::cos(angleX * 0.5f);
    const float sy = std::sin(angleY * 0.5f);
    const float cy = std::cos(angleY * 0.5f);
    const float sz = std::sin(angleZ * 0.5f);
    const float cz = std::cos(angleZ * 0.5f);
    return {cz * cx * cy + sz * sx * sy, cz * sx * cy - sz * cx * sy, cz * cx * sy + sz * sx * cy,
            sz * cx * cy - cz * sx * sy};
}

CQuaternion CQuaternion::Slerp(const CQuaternion& from, const CQuaternion& to, float t)
{
    const float dot = to.w * from.w + to.x * from.x + to.y * from.y + to.z * from.z;
    const float cosine = std::abs(dot);
    float a = 1.0f - t;
    float b = t;
    if (1.0f - cosine > kSmallestSlerpGap)
    {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        a = std::sin(a * angle) / sine;
        b = std::sin(b * angle) / sine;
    }
    if (dot < 0.0f)
        b = -b;
    return {a * from.w + b * to.w, a * from.x + b * to.x, a * from.y + b * to.y, a * from.z + b * to.z};
}

CAXYZ CQuaternion::ToAxisAngle() const
{
    const float half = std::acos(w);
    const float sine = std::sin(half);
    if (std::abs(sine) > kSmallestAxisSine)
        return {2.0f * half, x / sine, y / sine, z / sine};
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

void CQuaternion::Serialize(CArchive& archive)
{
    archive.Serialize(w, x, y, z);
}

CQuaternion CQuaternion::operator*(const CQuaternion& other) const
{
    return {
        w * other.w - x * other.x - y * other.y - z * other.z, w * other.x + x * other.w + y * other.z - z * other.y,
        w * other.y + y * other.w + z * other.x - x * other.z, w * other.z + z * other.w + x * other.y - y * other.x};
}

} // namespace Engine::Geometry
