#pragma once

#include "engine/geometry/vector.h"

#include <span>

namespace Engine::Geometry
{

/// A rectangle that includes all four of its edges. y grows downwards.
struct CRectF
{
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    constexpr CRectF() = default;
    constexpr CRectF(float newLeft, float newTop, float newRight, float newBottom)
        : left(newLeft), top(newTop), right(newRight), bottom(newBottom)
    {
    }

    /// The corners are taken as they come, without reordering.
    static constexpr CRectF FromPoints(const CVector2& min, const CVector2& max)
    {
        return {min.x, min.y, max.x, max.y};
    }

    /// The bounding box of four vertices of any type that has members x and y.
    template <class Vertex>
    static constexpr CRectF FromQuad(const Vertex* vertices)
    {
        CRectF bounds(vertices->x, vertices->y, vertices->x, vertices->y);
        for (const Vertex& vertex : std::span(vertices + 1, 3))
            bounds.Include(vertex.x, vertex.y);
        return bounds;
    }

    constexpr float Width() const { return right - left; }
    constexpr float Height() const { return bottom - top; }
    constexpr CVector2 Size() const { return {Width(), Height()}; }
    constexpr CVector2 TopLeft() const { return {left, top}; }
    constexpr CVector2 BottomRight() const { return {right, bottom}; }
    constexpr CVector2 Center() const { return {(left + right) * 0.5f, (top + bottom) * 0.5f}; }
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }

    constexpr bool Contains(float x, float y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    constexpr bool Contains(const CVector2& point) const { return Contains(point.x, point.y); }

    /// Rectangles that only touch overlap too.
    bool Overlaps(const CRectF& other) const;

    /// Leaves `out` alone and returns false when the two do not overlap.
    bool Intersection(const CRectF& other, CRectF& out) const;

    /// Grows just enough to contain the point.
    constexpr void Include(float x, float y)
    {
        left = x < left ? x : left;
        right = x > right ? x : right;
        top = y < top ? y : top;
        bottom = y > bottom ? y : bottom;
    }
    constexpr void Include(const CVector2& point) { Include(point.x, point.y); }

    constexpr void Offset(float dx, float dy) { *this = {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr void Offset(const CVector2& delta) { Offset(delta.x, delta.y); }

    /// Move every edge outwards or inwards. Edges that cross collapse onto the right or the bottom one.
    void Inflate(float dx, float dy);
    void Deflate(float dx, float dy);

    /// Rotates the top left and the bottom right corner only: the result is not a bounding box.
    void RotateCorners(const CVector2& pivot, float angle);

    void Serialize(CArchive& archive);

    bool operator==(const CRectF&) const = default;
};

/// A rectangle of whole pixels. The right and the bottom edge lie outside.
struct CRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int32_t newLeft, int32_t newTop, int32_t newRight, int32_t newBottom)
        : left(newLeft), top(newTop), right(newRight), bottom(newBottom)
    {
    }

    /// Rounds each edge to the nearest pixel, halves upwards.
    static CRect FromRectF(const CRectF& rect);
    constexpr CRectF ToRectF() const { return CRectF::FromPoints(TopLeft().ToVector2(), BottomRight().ToVector2()); }

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr CPoint Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }

    /// True when the two share a pixel.
    constexpr bool Intersects(const CRect& other) const
    {
        return !IsEmpty() && !other.IsEmpty() && left < other.right && other.left < right && top < other.bottom &&
               other.top < bottom;
    }

    /// The pixels that both hold; `IsEmpty` when there are none.
    [[nodiscard]] CRect ClippedTo(const CRect& other) const;

    /// Grows just enough to hold the other's pixels. An empty rectangle holds none: growing one by a rectangle gives
    /// that rectangle, and growing by one changes nothing, wherever its edges lie.
    void Include(const CRect& other);

    constexpr void Offset(int32_t dx, int32_t dy) { *this = {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr void Offset(const CPoint& delta) { Offset(delta.x, delta.y); }
    constexpr void Clear() { *this = {}; }

    void Serialize(CArchive& archive);

    bool operator==(const CRect&) const = default;
};

constexpr bool PointInRect(const CRect& rect, int32_t x, int32_t y)
{
    return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
}

constexpr bool PointInRect(const CRect& rect, const CPoint& point)
{
    return PointInRect(rect, point.x, point.y);
}

} // namespace Engine::Geometry
