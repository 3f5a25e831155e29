#pragma once

#include "engine/geometry/rect.h"

#include <optional>

/// A piece in the player's hand, which keeps its distance to the cursor. The game says what the index stands for and
/// which point of the piece is its position.
class PieceDrag
{
public:
    void Grab(int index, Engine::CPoint position, Engine::CPoint cursor)
    {
        m_index = index;
        m_offset = position - cursor;
    }
    void Drop()
    {
        m_index.reset();
        m_pressedAt.reset();
        m_carriedAway = false;
    }

    // For the games whose pieces are taken with one click and put down with another. A piece that the press took and
    // that the pointer then carried away with the button held is let go where the button comes up, as a drag ends,
    // though that is where it was taken; otherwise it stays in the hand until the next click. The game tells where the
    // pointer goes while the button is held, once in each step that reads the mouse.

    /// The piece now held was taken by a press there.
    void NotePress(Engine::CPoint cursor)
    {
        m_pressedAt = cursor;
        m_carriedAway = false;
    }
    /// The button came up there. True once for a drag; after the first release the piece waits for a click.
    bool IsDragEndedAt(Engine::CPoint cursor);
    /// The pointer is there, with the button held since the press or coming up.
    void Follow(Engine::CPoint cursor);
    /// Since the press, the pointer has been farther from it than a shaking hand takes it, though it may have come
    /// back.
    bool WasCarriedAway() const { return m_carriedAway; }

    bool IsHolding() const { return m_index.has_value(); }
    bool IsHolding(int index) const { return m_index == index; }
    /// Only while a piece is held.
    int GetIndex() const { return m_index.value(); }
    Engine::CPoint GetPosition(Engine::CPoint cursor) const { return cursor + m_offset; }

private:
    std::optional<int> m_index;
    Engine::CPoint m_offset;
    std::optional<Engine::CPoint> m_pressedAt;
    bool m_carriedAway = false;
};

/// Keeps a position within limits, both included. Where they cross, the lower one is tested first.
Engine::CPoint LimitPosition(Engine::CPoint position, Engine::CPoint lowest, Engine::CPoint highest);

/// Closer than `distance`, strictly.
bool IsWithinSnapDistance(Engine::CPoint position, Engine::CPoint target, float distance);

/// One step of a piece's slide to its place; `progress` runs from 0 to 1 over the slide.
Engine::CPoint GlideTowards(Engine::CPoint position, Engine::CPoint target, float progress);
