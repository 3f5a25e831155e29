#include "engine/geometry/rect.h"

#include "engine/core/archive.h"
#include "engine/core/float_to_int.h"

#include <algorithm>
#include <cmath>

namespace Engine::Geometry
{
namespace
{

template <class Rect>
Rect InnerEdges(const Rect& a, const Rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

template <class Rect>
Rect OuterEdges(const Rect& a, const Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

template <class Rect>
void SerializeEdges(CArchive& archive, Rect& rect)
{
    archive.Serialize(rect.left, rect.top, rect.right, rect.bottom);
}

} // namespace

bool CRectF::Overlaps(const CRectF& other) const
{
    return std::abs((other.left + other.right) - (left + right)) <= Width() + other.Width() &&
           std::abs((other.top + other.bottom) - (top + bottom)) <= Height() + other.Height();
}

bool CRectF::Intersection(const CRectF& other, CRectF& out) const
{
    if (!Overlaps(other))
        return false;
    out = InnerEdges(*this, other);
    return true;
}

void CRectF::Inflate(float dx, float dy)
{
    right += dx;
    bottom += dy;
    left = std::min(left - dx, right);
    top = std::min(top - dy, bottom);
}

void CRectF::Deflate(float dx, float dy)
{
    Inflate(-dx, -dy);
}

void CRectF::RotateCorners(const CVector2& pivot, float angle)
{
    *this = FromPoints((TopLeft() - pivot).Rotated(angle) + pivot, (BottomRight() - pivot).Rotated(angle) + pivot);
}

void CRectF::Serialize(CArchive& archive)
{
    SerializeEdges(archive, *this);
}

CRect CRect::FromRectF(const CRectF& rect)
{
    return {RoundToInt(rect.left), RoundToInt(rect.top), RoundToInt(rect.right), RoundToInt(rect.bottom)};
}

CRect CRect::ClippedTo(const CRect& other) const
{
    return InnerEdges(*this, other);
}

void CRect::Include(const CRect& other)
{
    if (!other.IsEmpty())
        *this = IsEmpty() ? other : OuterEdges(*this, other);
}

void CRect::Serialize(CArchive& archive)
{
    SerializeEdges(archive, *this);
}

} // namespace Engine::Geometry
