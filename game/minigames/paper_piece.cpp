#include "game/minigames/paper_piece.h"

#include "engine/core/color.h"
#include "engine/graphics/draw_list.h"
#include "game/minigames/piece_drag.h"
#include "game/minigames/piece_drawing.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

/// Pixels between two edge points that count as one.
constexpr float kPairingDistance = 10;

// A scrap let go this many times the attach distance from a neighbour was meant to join it. When it does not, it
// flushes red, so that a scrap lying against its neighbour a little out of place is not taken for joined. While it is
// carried that near, the outlines of the two answer in amber, and in green once letting go would join them.
constexpr float kNearFactor = 2.5f;

} // namespace

CPaperPiece::CPaperPiece(int id, const CPlaceObjectNode& piece, const CPlaceObjectNode& stroke, float attachDistance)
    : m_id(id), m_sprite(AsDrawableSprite(piece)), m_stroke(AsDrawableSprite(stroke)), m_shape(piece),
      m_home(CPoint::FromVector2(piece.GetTransform().position.XY())), m_attachDistance(attachDistance)
{
    position = m_home;
    for (int index = 0; index < piece.GetPointPropertyCount(); ++index)
        m_points.push_back({piece.GetPixelPointProperty(index)});
}

void CPaperPiece::Introduce(std::span<CPaperPiece> pieces)
{
    for (const CPaperPiece& piece : pieces)
        for (const CPaperPoint& point : piece.m_points)
            for (CPaperPiece& other : pieces)
                if (&other != &piece && other.m_shape.Contains(point.at))
                    other.m_points.push_back({point.at});

    for (CPaperPiece& piece : pieces)
        for (const CPaperPiece& other : pieces)
            if (&other != &piece)
                piece.PairPointsWith(other);
}

void CPaperPiece::PairPointsWith(const CPaperPiece& other)
{
    for (const CPaperPoint& theirs : other.m_points)
    {
        const auto own = std::ranges::find_if(m_points, [&](const CPaperPoint& point) {
            return IsWithinSnapDistance(point.at, theirs.at, kPairingDistance);
        });
        if (own == m_points.end())
            continue;
        own->partnerPiece = other.m_id;
        own->partnerAt = theirs.at;
        m_neighbours.push_back({other.m_id});
    }
}

CRect CPaperPiece::GetRect() const
{
    CRect rect = m_shape.GetRect();
    rect.Offset(position - rect.Size() / 2 - rect.TopLeft());
    return rect;
}

std::optional<CPoint> CPaperPiece::GetSnapOffset(const CPaperPiece& other, const CRect& room) const
{
    return GetOffsetWithin(other, m_attachDistance, room);
}

bool CPaperPiece::LiesNear(const CPaperPiece& other, const CRect& room) const
{
    return GetOffsetWithin(other, m_attachDistance * kNearFactor, room).has_value();
}

ReachGlow CPaperPiece::GetReachGlow(const CPaperPiece& other, const CRect& room) const
{
    const std::optional<float> distance = GetDistanceTo(other, room);
    return distance ? ReachGlow::At(*distance, m_attachDistance, m_attachDistance * kNearFactor) : ReachGlow();
}

std::optional<float> CPaperPiece::GetDistanceTo(const CPaperPiece& other, const CRect& room) const
{
    std::optional<float> nearest;
    for (const CPaperPoint& point : m_points)
        if (point.partnerPiece == other.m_id)
        {
            const float distance = GetMiss(point, other, room).ToVector2().Length();
            nearest = std::min(nearest.value_or(distance), distance);
        }
    return nearest;
}

std::optional<CPoint> CPaperPiece::GetOffsetWithin(const CPaperPiece& other, float distance, const CRect& room) const
{
    std::optional<CPoint> offset;
    for (const CPaperPoint& point : m_points)
        if (point.partnerPiece == other.m_id && IsWithinSnapDistance({}, GetMiss(point, other, room), distance))
            offset = point.partnerAt + other.m_home - other.position - (point.at + m_home - position);
    return offset;
}

CPoint CPaperPiece::GetMiss(const CPaperPoint& point, const CPaperPiece& other, const CRect& room) const
{
    // A neighbour that lies by the board's edge may have this piece's place beside it past that edge, where the hand
    // cannot carry it: laid against the edge in line with that place, it lies as near as it can, and the neighbour
    // comes to it instead.
    const CPoint own = point.at + m_home - position;
    const CPoint theirs = point.partnerAt + other.m_home - other.position;
    return LimitPosition(own - theirs, room.TopLeft(), room.BottomRight());
}

bool CPaperPiece::IsNeighbour(int other) const
{
    return std::ranges::find(m_neighbours, other, &Link::piece) != m_neighbours.end();
}

bool CPaperPiece::IsJoinedTo(int other) const
{
    const auto link = std::ranges::find(m_neighbours, other, &Link::piece);
    return link != m_neighbours.end() && link->joined;
}

void CPaperPiece::SetJoined(int other)
{
    if (const auto link = std::ranges::find(m_neighbours, other, &Link::piece); link != m_neighbours.end())
        link->joined = true;
}

bool CPaperPiece::IsComplete() const
{
    return std::ranges::all_of(m_neighbours, &Link::joined);
}

void CPaperPiece::Step(const CRefPointer<CTimeNode>& timeline, double step)
{
    m_flash.Step(timeline);
    m_hover.Step(highlighted, step);
    m_miss.Step(step);
}

void CPaperPiece::Draw(CDrawList& list) const
{
    if (!m_sprite || m_shape.GetRect().IsEmpty())
        return;
    // Opaque even when lit: a see-through letter in the hand, or under the cursor once let go, would show the loose
    // scraps under it as if they lay on top.
    const uint32_t color = ModulateColor(m_hover.GetShade(), m_miss.GetTint());
    list.Draw(m_sprite->GetDrawParams()->At(position).Centered().Colored(color).Smooth());
    list.Flush();
}

void CPaperPiece::DrawReach(CDrawList& list) const
{
    if (!m_stroke || !reach.IsShowing())
        return;
    reach.Draw(list, m_stroke->GetDrawParams()->At(position).Centered().Smooth(), reach.fitting ? 1 : reach.warmth);
    list.Flush();
}

void CPaperPiece::DrawFlash(CDrawList& list) const
{
    if (!m_stroke)
        return;
    const DrawItem outline = m_stroke->GetDrawParams()->At(position).Centered().Smooth();
    list.Draw(DrawItem(outline).Colored(PackedWhiteWithAlpha(m_flash.GetLevel())));
    list.Flush();
}
