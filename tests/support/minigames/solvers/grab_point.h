#pragma once

#include "engine/geometry/rect.h"

#include <optional>

namespace Testing
{

/// The point nearest to the middle of a rectangle, on a coarse grid, at which a piece can be taken.
template <class Predicate>
std::optional<Engine::CPoint> FindGrabPoint(const Engine::CRect& rect, Predicate takesPiece)
{
    constexpr int kGrid = 6;
    const auto distance = [&](Engine::CPoint point) { return (point.ToVector2() - rect.ToRectF().Center()).Length(); };
    std::optional<Engine::CPoint> best;
    for (int y = rect.top; y < rect.bottom; y += kGrid)
        for (int x = rect.left; x < rect.right; x += kGrid)
            if (const Engine::CPoint point(x, y); (!best || distance(point) < distance(*best)) && takesPiece(point))
                best = point;
    return best;
}

} // namespace Testing
