#pragma once

#include "engine/geometry/polygon.h"
#include "engine/geometry/rect.h"

class CPlaceObjectNode;

/// Where a place object can be hit, in the space of its file: its bounds and, when it has a mask, its outline.
class CHitArea
{
public:
    /// From where the object stands now.
    void Build(const CPlaceObjectNode& node);
    /// An outline may reach beyond the object's own box.
    void GrowBoundsToOutline();
    void GrowBoundsUpAndDown(float margin);

    const Engine::CRectF& GetBounds() const { return m_bounds; }
    bool HasOutline() const { return m_hasOutline; }
    const Engine::CPolygon& GetOutline() const { return m_outline; }

    bool Contains(const Engine::CVector2& point) const;
    bool Touches(const Engine::CRectF& rect) const;
    /// A whole point; the centre when none can be found.
    Engine::CVector2 RandomPointInside() const;

private:
    Engine::CRectF m_bounds;
    bool m_hasOutline = false;
    Engine::CPolygon m_outline;
};
