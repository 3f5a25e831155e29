#include "game/objects/hit_area.h"

#include "engine/geometry/random.h"
#include "engine/geometry/spline.h"
#include "sdk/place/place_object_node.h"

using namespace Engine;

namespace
{
constexpr float kOutlineTolerance = 2.0f;
constexpr int kMaxRandomTries = 1000;

int64_t RandomBetween(int64_t first, int64_t end)
{
    return end - first > 1 ? first + CRandom::Instance().Next() % (end - first) : first;
}
} // namespace

void CHitArea::Build(const CPlaceObjectNode& node)
{
    m_bounds = node.GetWorldBounds();
    m_hasOutline = node.GetObject().GetSpline() != nullptr;
    if (m_hasOutline)
        m_outline = node.GetWorldSpline().Flatten(kOutlineTolerance);
}

void CHitArea::GrowBoundsToOutline()
{
    for (const CVector3& point : m_outline)
        m_bounds.Include(point.XY());
}

void CHitArea::GrowBoundsUpAndDown(float margin)
{
    m_bounds.top -= margin;
    m_bounds.bottom += margin;
}

bool CHitArea::Contains(const CVector2& point) const
{
    return m_bounds.Contains(point) && (!m_hasOutline || m_outline.ContainsPoint(point));
}

bool CHitArea::Touches(const CRectF& rect) const
{
    return m_bounds.Overlaps(rect) && (!m_hasOutline || m_outline.IntersectsRect(rect));
}

CVector2 CHitArea::RandomPointInside() const
{
    const CRect box = CRect::FromRectF(m_bounds);
    for (int tries = box.IsEmpty() ? 0 : kMaxRandomTries; tries > 0; --tries)
    {
        const auto x = static_cast<float>(RandomBetween(box.left, box.right));
        const auto y = static_cast<float>(RandomBetween(box.top, box.bottom));
        if (!m_hasOutline || m_outline.ContainsPoint(x, y))
            return {x, y};
    }
    return m_bounds.Center();
}
