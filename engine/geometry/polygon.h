#pragma once

#include "engine/geometry/rect.h"

#include <vector>

namespace Engine::Geometry
{

/// A ring of points; the last connects back to the first. Only x and y count in the tests.
class CPolygon : public std::vector<CVector3>
{
public:
    using vector::vector;

    /// By the even-odd rule. An empty polygon contains nothing.
    bool ContainsPoint(float x, float y) const;
    bool ContainsPoint(const CVector2& point) const { return ContainsPoint(point.x, point.y); }

    /// True when the two touch or overlap, or one lies inside the other.
    bool IntersectsRect(const CRectF& rect) const;

    /// All zero for an empty polygon.
    CRectF GetBounds() const;
};

struct CSegment
{
    CVector2 from;
    CVector2 to;
};

/// True when the two cross or touch. Parallel segments never do, not even when they lie on each other.
bool SegmentsIntersect(const CSegment& first, const CSegment& second);

} // namespace Engine::Geometry
