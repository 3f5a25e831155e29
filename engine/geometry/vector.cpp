#include "engine/geometry/vector.h"

#include "engine/core/archive.h"
#include "engine/core/float_to_int.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace Engine::Geometry
{
namespace
{

constexpr float kShortestDirection = 0.00001f;

template <class Vector>
Vector ScaledToUnitLength(const Vector& vector)
{
    const float length = vector.Length();
    return length > kShortestDirection ? vector * (1.0f / length) : vector;
}

} // namespace

float CVector2::Distance(const CVector2& a, const CVector2& b)
{
    return (b - a).Length();
}

float CVector2::Length() const
{
    return std::sqrt(LengthSquared());
}

void CVector2::Normalize()
{
    *this = Normalized();
}

CVector2 CVector2::Normalized() const
{
    return ScaledToUnitLength(*this);
}

void CVector2::Rotate(float angle)
{
    *this = Rotated(angle);
}

CVector2 CVector2::Rotated(float angle) const
{
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

void CVector2::Serialize(CArchive& archive)
{
    archive.Serialize(x, y);
}

float CVector3::Distance(const CVector3& a, const CVector3& b)
{
    return (b - a).Length();
}

float CVector3::Length() const
{
    return std::sqrt(LengthSquared());
}

void CVector3::Normalize()
{
    *this = Normalized();
}

CVector3 CVector3::Normalized() const
{
    return ScaledToUnitLength(*this);
}

void CVector3::Serialize(CArchive& archive)
{
    archive.Serialize(x, y, z);
}

void CVector4::Serialize(CArchive& archive)
{
    archive.Serialize(x, y, z, w);
}

CPoint CPoint::FromVector2(const CVector2& vector)
{
    return {RoundToInt(vector.x), RoundToInt(vector.y)};
}

void CPoint::Serialize(CArchive& archive)
{
    archive.Serialize(x, y);
}

void CAXYZ::Serialize(CArchive& archive)
{
    archive.Serialize(angle, x, y, z);
}

CPoint ReduceFraction(int32_t numerator, int32_t denominator)
{
    int64_t divisor = std::gcd<int64_t, int64_t>(numerator, denominator);
    if (divisor == 0)
        return {};
    if (denominator < 0)
        divisor = -divisor;
    return {static_cast<int32_t>(numerator / divisor), static_cast<int32_t>(denominator / divisor)};
}

CPoint RotateSizeByQuarterTurns(int32_t quarterTurns, int32_t width, int32_t height)
{
    const CPoint size(std::abs(width), std::abs(height));
    return quarterTurns % 2 == 0 ? size : CPoint(size.y, size.x);
}

} // namespace Engine::Geometry
