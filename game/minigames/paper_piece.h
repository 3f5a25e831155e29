#pragma once

#include "game/minigames/hit_shape.h"
#include "game/minigames/piece_effects.h"

#include <optional>
#include <span>

namespace Engine::Graphics
{
class CDrawList;
}

class CPlaceSpriteNode;

/// A scrap of a torn sheet. Scraps know each other by their ids, which are their places in the game's list.
class CPaperPiece
{
public:
    CPaperPiece(int id, const CPlaceObjectNode& piece, const CPlaceObjectNode& stroke, float attachDistance);

    /// Gives a copy of every edge point to the other pieces that it lies in, then pairs the points that lie together.
    static void Introduce(std::span<CPaperPiece> pieces);

    /// The centre.
    Engine::CPoint position;
    /// Higher is in front.
    int zOrder = 0;
    bool highlighted = false;
    /// Its outline's answer while it, or the neighbour that it would join, is in the hand, or while it lies loose by
    /// its neighbour.
    ReachGlow reach;
    /// The answer is to the hand, and shows over every scrap; one to a neighbour that it lies loose by shows in its
    /// own place, under the scraps in front of it.
    bool reachesTheHand = false;
    /// It was let go by a neighbour, but not near enough to join it, and has not been taken up since.
    bool laidLoose = false;

    int GetID() const { return m_id; }
    Engine::CPoint GetHome() const { return m_home; }
    Engine::CRect GetRect() const;
    bool HitTest(Engine::CPoint point) const { return m_shape.Contains(point, position - m_home); }

    // `room` holds the moves that the board leaves this piece's group, from `left` to `right` across and from `top`
    // to `bottom` down, 0 included. How near the other piece lies is measured from the place on the board nearest to
    // the one where this piece would fit it, which may lie past the edge.

    /// How far the other piece has to move to fit this one, when it lies near enough.
    std::optional<Engine::CPoint> GetSnapOffset(const CPaperPiece& other, const Engine::CRect& room) const;
    /// The other piece is a neighbour that lies close by, as if laid against this one to join, near enough or not.
    bool LiesNear(const CPaperPiece& other, const Engine::CRect& room) const;
    /// How the outlines of the two answer while one is carried: amber while the other lies close by, green once it lies
    /// near enough to join.
    ReachGlow GetReachGlow(const CPaperPiece& other, const Engine::CRect& room) const;
    bool IsNeighbour(int other) const;
    bool IsJoinedTo(int other) const;
    /// Does nothing for a piece that is no neighbour.
    void SetJoined(int other);
    bool IsComplete() const;

    void Flash() { m_flash.Start(); }
    /// Flushes red for a moment: it was let go by a neighbour but did not join it.
    void Blush() { m_miss.Start(); }
    bool IsBlushing() const { return m_miss.IsShowing(); }
    void Step(const Engine::CRefPointer<CTimeNode>& timeline, double step);
    void Draw(Engine::Graphics::CDrawList& list) const;
    /// Its outline in the colour of its reach, where it shows one.
    void DrawReach(Engine::Graphics::CDrawList& list) const;
    /// Its outline in the white of a join.
    void DrawFlash(Engine::Graphics::CDrawList& list) const;

private:
    /// In the coordinates of the whole sheet.
    struct CPaperPoint
    {
        Engine::CPoint at;
        std::optional<int> partnerPiece{};
        Engine::CPoint partnerAt{};
    };

    /// One for each point that the two pieces have in common; only the first is ever marked.
    struct Link
    {
        int piece = 0;
        bool joined = false;
    };

    void PairPointsWith(const CPaperPiece& other);
    std::optional<Engine::CPoint> GetOffsetWithin(const CPaperPiece& other, float distance,
                                                  const Engine::CRect& room) const;
    /// Between the nearest of the points that the two have in common; none when they have none.
    std::optional<float> GetDistanceTo(const CPaperPiece& other, const Engine::CRect& room) const;
    /// What is left of the move that would fit the point to its partner on the other piece, once this piece's group
    /// has come as far towards it as the board lets it.
    Engine::CPoint GetMiss(const CPaperPoint& point, const CPaperPiece& other, const Engine::CRect& room) const;

    int m_id;
    /// Each null when its object has no sprite to draw.
    const CPlaceSpriteNode* m_sprite;
    const CPlaceSpriteNode* m_stroke;
    HitShape m_shape;
    Engine::CPoint m_home;
    float m_attachDistance;
    std::vector<CPaperPoint> m_points;
    std::vector<Link> m_neighbours;
    HoverFade m_hover;
    JoinFlash m_flash;
    MissFlush m_miss;
};
