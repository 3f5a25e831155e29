#include "game/minigames/piece_box.h"

#include "game/minigames/piece_drag.h"
#include "sdk/place/place_object_node.h"

using namespace Engine;

PieceBox::PieceBox(const CPlaceObjectNode& object)
    : center(object.GetTransform().GetCenterX(), object.GetTransform().GetCenterY()),
      size(object.GetObject().GetScreenSize())
{
}

CRect PieceBox::RectAt(CPoint at) const
{
    return {at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2, at.y + size.y / 2};
}

CPoint PieceBox::KeptInside(const CRect& area, CPoint wanted) const
{
    return LimitPosition(wanted, {area.left + size.x / 2, area.top + size.y / 2},
                         {area.right - size.x / 2, area.bottom - size.y / 2});
}
