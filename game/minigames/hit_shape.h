#pragma once

#include "engine/geometry/polygon.h"

class CPlaceObjectNode;

/// Where a piece takes clicks: the pixel rectangle and the outline that its place object has when this is made.
class HitShape
{
public:
    HitShape() = default;
    explicit HitShape(const CPlaceObjectNode& object);

    const Engine::CRect& GetRect() const { return m_rect; }
    /// Empty for an object without a mask.
    const Engine::CPolygon& GetOutline() const { return m_outline; }
    bool HasOutline() const { return !m_outline.empty(); }

    /// Inside the rectangle and, if there is one, the outline, for a piece that lies `shift` away from its object.
    bool Contains(Engine::CPoint point, Engine::CPoint shift = {}) const;

private:
    Engine::CRect m_rect;
    Engine::CPolygon m_outline;
};
