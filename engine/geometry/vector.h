#pragma once

#include "engine/geometry/fwd.h"

#include <cstdint>

namespace Engine::Geometry
{

struct CVector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr CVector2() = default;
    constexpr CVector2(float newX, float newY) : x(newX), y(newY) {}

    static float Distance(const CVector2& a, const CVector2& b);
    static constexpr float Dot(const CVector2& a, const CVector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr float Cross(const CVector2& a, const CVector2& b) { return a.x * b.y - a.y * b.x; }

    float Length() const;
    constexpr float LengthSquared() const { return Dot(*this, *this); }

    /// Scales to length 1. A vector no longer than 0.00001 stays as it is.
    void Normalize();
    [[nodiscard]] CVector2 Normalized() const;

    /// Turns from the x axis towards the y axis: clockwise on the screen.
    void Rotate(float angle);
    [[nodiscard]] CVector2 Rotated(float angle) const;

    void Serialize(CArchive& archive);

    bool operator==(const CVector2&) const = default;
    constexpr CVector2 operator-() const { return {-x, -y}; }
    constexpr CVector2 operator+(const CVector2& other) const { return {x + other.x, y + other.y}; }
    constexpr CVector2 operator-(const CVector2& other) const { return {x - other.x, y - other.y}; }
    constexpr CVector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr CVector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr CVector2& operator+=(const CVector2& other) { return *this = *this + other; }
    constexpr CVector2& operator-=(const CVector2& other) { return *this = *this - other; }
    constexpr CVector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr CVector2& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr CVector2 operator*(float factor, const CVector2& vector) { return vector * factor; }
};

struct CVector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr CVector3() = default;
    constexpr CVector3(float newX, float newY, float newZ) : x(newX), y(newY), z(newZ) {}
    constexpr explicit CVector3(const CVector2& xy, float newZ = 0.0f) : x(xy.x), y(xy.y), z(newZ) {}

    static float Distance(const CVector3& a, const CVector3& b);
    static constexpr float Dot(const CVector3& a, const CVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr CVector3 Cross(const CVector3& a, const CVector3& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    constexpr CVector2 XY() const { return {x, y}; }
    float Length() const;
    constexpr float LengthSquared() const { return Dot(*this, *this); }

    /// Scales to length 1. A vector no longer than 0.00001 stays as it is.
    void Normalize();
    [[nodiscard]] CVector3 Normalized() const;

    void Serialize(CArchive& archive);

    bool operator==(const CVector3&) const = default;
    constexpr CVector3 operator-() const { return {-x, -y, -z}; }
    constexpr CVector3 operator+(const CVector3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr CVector3 operator-(const CVector3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr CVector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr CVector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr CVector3& operator+=(const CVector3& other) { return *this = *this + other; }
    constexpr CVector3& operator-=(const CVector3& other) { return *this = *this - other; }
    constexpr CVector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr CVector3& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr CVector3 operator*(float factor, const CVector3& vector) { return vector * factor; }
};

struct CVector4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr CVector4() = default;
    constexpr CVector4(float newX, float newY, float newZ, float newW) : x(newX), y(newY), z(newZ), w(newW) {}

    void Serialize(CArchive& archive);

    bool operator==(const CVector4&) const = default;
    constexpr CVector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr CVector4 operator+(const CVector4& other) const
    {
        return {x + other.x, y + other.y, z + other.z, w + other.w};
    }
    constexpr CVector4 operator-(const CVector4& other) const
    {
        return {x - other.x, y - other.y, z - other.z, w - other.w};
    }
    constexpr CVector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr CVector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
    constexpr CVector4& operator+=(const CVector4& other) { return *this = *this + other; }
    constexpr CVector4& operator-=(const CVector4& other) { return *this = *this - other; }
    constexpr CVector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr CVector4& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr CVector4 operator*(float factor, const CVector4& vector) { return vector * factor; }
};

/// A position or a size in whole pixels.
struct CPoint
{
    int32_t x = 0;
    int32_t y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int32_t newX, int32_t newY) : x(newX), y(newY) {}

    /// Rounds each coordinate to the nearest pixel, halves upwards.
    static CPoint FromVector2(const CVector2& vector);
    constexpr CVector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    void Serialize(CArchive& archive);

    bool operator==(const CPoint&) const = default;
    constexpr CPoint operator-() const { return {-x, -y}; }
    constexpr CPoint operator+(const CPoint& other) const { return {x + other.x, y + other.y}; }
    constexpr CPoint operator-(const CPoint& other) const { return {x - other.x, y - other.y}; }
    constexpr CPoint operator*(int32_t factor) const { return {x * factor, y * factor}; }
    constexpr CPoint operator/(int32_t divisor) const { return {x / divisor, y / divisor}; }
    constexpr CPoint& operator+=(const CPoint& other) { return *this = *this + other; }
    constexpr CPoint& operator-=(const CPoint& other) { return *this = *this - other; }
};

/// A rotation by an angle around an axis, which need not be of unit length.
struct CAXYZ
{
    float angle = 0.0f;
    float x = 1.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr CAXYZ() = default;
    constexpr CAXYZ(float newAngle, float newX, float newY, float newZ) : angle(newAngle), x(newX), y(newY), z(newZ) {}

    /// The angle first, then the axis.
    void Serialize(CArchive& archive);

    bool operator==(const CAXYZ&) const = default;
};

/// Divides both terms by their greatest common divisor, leaving the sign on the numerator (x).
CPoint ReduceFraction(int32_t numerator, int32_t denominator);

/// The size of something that has been turned: both made positive, and swapped after an odd number of turns.
CPoint RotateSizeByQuarterTurns(int32_t quarterTurns, int32_t width, int32_t height);

} // namespace Engine::Geometry
