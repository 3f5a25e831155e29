#include "game/minigames/picture_puzzle_piece.h"

#include "game/minigames/hit_shape.h"
#include "game/minigames/piece_drawing.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;

CPicturePuzzlePiece::CPicturePuzzlePiece(CPlaceObjectNode& object, Kind kind)
    : m_object(&object), m_kind(kind), m_home(CPoint::FromVector2(object.GetCenter())),
      m_size(object.GetPixelRect().Size())
{
    position = m_home;
    if (object.GetKind() == PlaceSDK::ObjectKind::Spline)
        m_outline = HitShape(object).GetOutline();
}

CRect CPicturePuzzlePiece::GetRect() const
{
    const CPoint topLeft = position - m_size / 2;
    return {topLeft.x, topLeft.y, topLeft.x + m_size.x, topLeft.y + m_size.y};
}

bool CPicturePuzzlePiece::HitTest(CPoint point) const
{
    if (!movable)
        return false;
    if (!m_outline.empty())
        return m_outline.ContainsPoint(point.ToVector2());
    const CPoint half = m_size / 2;
    return PointInRect(CRect(-half.x, -half.y, half.x, half.y), point - position);
}

void CPicturePuzzlePiece::Step(double step)
{
    m_miss.Step(step);
}

void CPicturePuzzlePiece::Draw(Graphics::CDrawList& list) const
{
    const CPlaceSpriteNode* sprite = AsDrawableSprite(*m_object);
    if (!sprite)
        return;
    list.Draw(PieceAt(*sprite, position.ToVector2()).Colored(m_miss.GetTint()));
    list.Flush();
}
