#include "game/minigames/piece_drag.h"

#include "engine/geometry/curves.h"

#include <utility>

using namespace Engine;

namespace
{
/// How far, in pixels of the place, the pointer carries a piece before the release counts as the end of a drag: a
/// hand that shakes as it clicks does not drop what it took.
constexpr float kLeastDragDistance = 8;
} // namespace

bool PieceDrag::IsDragEndedAt(CPoint cursor)
{
    Follow(cursor);
    const bool pressed = std::exchange(m_pressedAt, std::nullopt).has_value();
    return IsHolding() && pressed && std::exchange(m_carriedAway, false);
}

void PieceDrag::Follow(CPoint cursor)
{
    m_carriedAway = m_carriedAway || (m_pressedAt && !IsWithinSnapDistance(cursor, *m_pressedAt, kLeastDragDistance));
}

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
