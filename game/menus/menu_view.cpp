#include "game/menus/menu_view.h"

#include "engine/core/exception.h"
#include "sdk/place/place_file.h"

#include <algorithm>
#include <limits>

using namespace Engine;

void MenuView::Fit(const CPlaceFile& place, CPoint screenSize)
{
    // Only an empty side divides by zero; a flipped place is scaled by its negative side.
    if (place.GetWidth() == 0 || place.GetHeight() == 0)
        throw CException("Place file '%s' has no size", place.GetName());

    const CVector2 scene = CPoint(place.GetWidth(), place.GetHeight()).ToVector2();
    const CVector2 screen = screenSize.ToVector2();
    m_screen = screen;
    const bool screenIsWider = int64_t{place.GetWidth()} * screenSize.y < int64_t{screenSize.x} * place.GetHeight();
    const float scaleY = screen.y / scene.y;
    const float scaleX = screenIsWider ? screen.x / scene.x : scaleY;
    m_transform.SetWithInverse(CMatrix23::Translation((screen.x - scaleX * scene.x) / 2, 0) *
                               CMatrix23::Scaling(scaleX, scaleY));
}

CRectF MenuView::ToScreen(const CRectF& rect) const
{
    return CRectF::FromPoints(ToScreen(rect.TopLeft()), ToScreen(rect.BottomRight()));
}

float MenuView::RoomToGrow(const CRectF& box, CVector2 center) const
{
    const CRectF shown = ToScreen(box);
    const CVector2 from = ToScreen(center);
    float room = std::numeric_limits<float>::infinity();
    const auto limit = [&](float reach, float space) {
        if (reach > 0)
            room = std::min(room, space / reach);
    };
    limit(from.x - shown.left, from.x);
    limit(shown.right - from.x, m_screen.x - from.x);
    limit(from.y - shown.top, from.y);
    limit(shown.bottom - from.y, m_screen.y - from.y);
    return room;
}
