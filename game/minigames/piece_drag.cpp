#include "game/minigames/piece_drag.h"

#include "engine/geometry/curves.h"

using namespace Engine;

CPoint LimitPosition(CPoint position, CPoint lowest, CPoint highest)
{
    const auto limit = [](int32_t value, int32_t low, int32_t high) {
        return value < low ? low : std::min(value, high);
    };
    return {limit(position.x, lowest.x, highest.x), limit(position.y, lowest.y, highest.y)};
}

bool IsWithinSnapDistance(CPoint position, CPoint target, float distance)
{
    return (target - position).ToVector2().Length() < distance;
}

CPoint GlideTowards(CPoint position, CPoint target, float progress)
{
    return CPoint::FromVector2(position.ToVector2() +
                               (target - position).ToVector2() * Geometry::EaseInOutQuad(progress));
}
