#pragma once

#include "engine/geometry/polygon.h"
#include "engine/geometry/rect.h"
#include "game/minigames/piece_effects.h"

namespace Engine::Graphics
{
class CDrawList;
}

class CPlaceObjectNode;

/// Anything that belongs to a picture of the picture puzzle.
class CPicturePuzzlePiece
{
public:
    enum class Kind
    {
        /// The thing that the finished picture lacks.
        Item = 0,
        Piece = 1,
        Border = 2,
    };

    /// Lies at its home, and cannot be moved.
    CPicturePuzzlePiece(CPlaceObjectNode& object, Kind kind);

    /// The centre.
    Engine::CPoint position;
    bool movable = false;
    /// Of loose pieces, the one put down last is drawn over the others and taken first: the highest number.
    int raised = 0;

    Kind GetKind() const { return m_kind; }
    /// The centre of its object: where a piece belongs, and where an item waits.
    Engine::CPoint GetHome() const { return m_home; }
    Engine::CPoint GetSize() const { return m_size; }
    /// Where it lies now, at its size.
    Engine::CRect GetRect() const;
    /// Only what is movable can be hit.
    bool HitTest(Engine::CPoint point) const;
    /// A piece sent back from where it does not belong flushes red for a moment.
    void ShowMiss() { m_miss.Start(); }
    bool IsShowingMiss() const { return m_miss.IsShowing(); }
    void Step(double step);
    void Draw(Engine::Graphics::CDrawList& list) const;

private:
    CPlaceObjectNode* m_object;
    Kind m_kind;
    Engine::CPoint m_home;
    Engine::CPoint m_size;
    /// Of a spline object, which is not drawn and takes clicks where it was authored.
    Engine::CPolygon m_outline;
    MissFlush m_miss;
};
