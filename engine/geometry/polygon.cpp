#include "engine/geometry/polygon.h"

#include <algorithm>

namespace Engine::Geometry
{
namespace
{

bool RangesAreApart(float a0, float a1, float b0, float b1)
{
    return std::max(a0, a1) < std::min(b0, b1) || std::max(b0, b1) < std::min(a0, a1);
}

bool CrossesOutline(const CPolygon& polygon, const CSegment& segment)
{
    for (size_t i = 0; i < polygon.size(); ++i)
        if (SegmentsIntersect(segment, {polygon[i].XY(), polygon[(i + 1) % polygon.size()].XY()}))
            return true;
    return false;
}

} // namespace

bool CPolygon::ContainsPoint(float x, float y) const
{
    if (empty())
        return false;

    bool inside = false;
    CVector3 previous = back();
    for (const CVector3& current : *this)
    {
        const bool above = current.y <= y;
        if (above != (previous.y <= y) &&
            above == ((current.y - y) * (previous.x - current.x) >= (current.x - x) * (previous.y - current.y)))
            inside = !inside;
        previous = current;
    }
    return inside;
}

bool CPolygon::IntersectsRect(const CRectF& rect) const
{
    if (empty())
        return false;

    const CVector2 corners[] = {rect.TopLeft(), {rect.right, rect.top}, rect.BottomRight(), {rect.left, rect.bottom}};
    for (size_t i = 0; i < std::size(corners); ++i)
        if (ContainsPoint(corners[i]) || CrossesOutline(*this, {corners[i], corners[(i + 1) % std::size(corners)]}))
            return true;
    return rect.Contains(front().XY());
}

CRectF CPolygon::GetBounds() const
{
    if (empty())
        return {};

    CRectF bounds = CRectF::FromPoints(front().XY(), front().XY());
    for (const CVector3& point : *this)
        bounds.Include(point.XY());
    return bounds;
}

bool SegmentsIntersect(const CSegment& first, const CSegment& second)
{
    if (RangesAreApart(first.from.x, first.to.x, second.from.x, second.to.x) ||
        RangesAreApart(first.from.y, first.to.y, second.from.y, second.to.y))
        return false;

    const CVector2 a = first.to - first.from;
    const CVector2 b = second.to - second.from;
    const CVector2 offset = first.from - second.from;
    const float denominator = CVector2::Cross(a, b);
    if (denominator == 0.0f)
        return false;

    const auto isOnSegment = [denominator](float numerator) {
        return std::min(denominator, 0.0f) <= numerator && numerator <= std::max(denominator, 0.0f);
    };
    return isOnSegment(CVector2::Cross(b, offset)) && isOnSegment(CVector2::Cross(a, offset));
}

} // namespace Engine::Geometry
