#include "game/minigames/hit_shape.h"

#include "sdk/place/place_object_node.h"

using namespace Engine;

namespace
{

/// Pixels.
constexpr float kOutlineTolerance = 2;

} // namespace

HitShape::HitShape(const CPlaceObjectNode& object)
    : m_rect(object.GetPixelRect()), m_outline(object.GetWorldSpline().Flatten(kOutlineTolerance))
{
}

bool HitShape::Contains(CPoint point, CPoint shift) const
{
    const CPoint authored = point - shift;
    return PointInRect(m_rect, authored) && (!HasOutline() || m_outline.ContainsPoint(authored.ToVector2()));
}
