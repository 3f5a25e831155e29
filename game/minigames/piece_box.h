#pragma once

#include "engine/geometry/rect.h"

class CPlaceObjectNode;

/// A piece that is placed by its centre and covers the same whole number of pixels to either side of it.
struct PieceBox
{
    /// Where the object stands, at its size.
    explicit PieceBox(const CPlaceObjectNode& object);

    Engine::CRect RectAt(Engine::CPoint at) const;
    Engine::CRect Rect() const { return RectAt(center); }
    bool Contains(Engine::CPoint point) const { return PointInRect(Rect(), point); }
    /// The nearest centre at which the piece lies within the area.
    Engine::CPoint KeptInside(const Engine::CRect& area, Engine::CPoint wanted) const;

    Engine::CPoint center;
    Engine::CPoint size;
};
