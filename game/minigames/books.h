#pragma once

#include "engine/geometry/rect.h"
#include "game/minigames/mini_game_base.h"
#include "game/minigames/piece_drag.h"
#include "game/minigames/piece_effects.h"

class CPlaceSpriteNode;

/// Every book has to go from the right shelf onto the left one. A click takes a book, held by its middle, and another
/// puts it down there, as does the end of a drag with the button held; where it does not fit, or with the other
/// buttons, it is turned. Books fall as far as they can. A book that a drop could not place flushes red in the hand as
/// it turns, so that the refusal does not pass for a turn asked for with the other buttons, and a word over the right
/// case, under the book in the hand, says why (too high, too low, out at the side, or another book in the way) for long
/// enough to be read or until the book is put down or goes back. A book in the hand is drawn as it will stand: upright,
/// or on its side once turned. Skipped or closed with a book in the hand, the cases stand again as they stood before it
/// was taken; after the win no book is taken.
class CMiniGameBooks final : public MiniGameBase
{
public:
    using MiniGameBase::MiniGameBase;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    int GetBookCount() const { return static_cast<int>(m_books.size()); }
    /// Where a book stands on its shelf, in the place.
    Engine::CRect GetBookRect(int index) const;
    /// Where the book in the hand is drawn; only while one is held.
    Engine::CRect GetHeldRect() const;
    bool IsHoldingBook() const { return m_hand.IsHolding(); }
    bool IsShowingRefusal() const { return m_hand.IsHolding() && m_refused.IsShowing(); }
    /// The word over the cases after a drop that found no room; empty once it has faded.
    Engine::CString GetRefusalWord() const;

private:
    struct Shelf
    {
        Engine::CPoint origin;
        /// Columns and rows.
        Engine::CPoint size;
    };

    struct Spot
    {
        bool onRight = false;
        Engine::CPoint cell;
    };

    struct Book
    {
        const CPlaceSpriteNode* object = nullptr;
        /// In cells, as it stands or lies now.
        Engine::CPoint size;
        bool lying = false;
        float angle = 0;
        /// Of its top left cell.
        Spot spot;

        Engine::CRect CellsAt(Engine::CPoint cell) const { return {cell.x, cell.y, cell.x + size.x, cell.y + size.y}; }
    };

    Shelf LoadShelf(std::string_view layer) const;
    Book LoadBook(CPlaceObjectNode& object) const;

    const Shelf& GetShelf(bool right) const { return right ? m_rightShelf : m_leftShelf; }
    Engine::CPoint GetHalfSize(const Book& book) const;
    Spot SpotAt(Engine::CPoint point) const;
    Spot NearestSpot(Engine::CPoint topLeft) const;
    /// Whether no other book, the held one aside, is in the way.
    bool IsFree(int index, const Spot& spot) const;
    Engine::CPoint GetHeldCenter() const;

    void TakeBookAt(Engine::CPoint cursor);
    void TurnHeldBook();
    void PutHeldBookDown();
    void RestoreCasesAsAtTake();
    void Settle();
    /// The text that says why a book whose cells would be these was refused in a case of that many columns and rows.
    static const char* RefusalTextID(const Engine::CRect& cells, Engine::CPoint grid);

    Shelf m_leftShelf;
    Shelf m_rightShelf;
    Engine::CPoint m_cellSize;
    Engine::CRect m_clip;
    std::vector<Book> m_books;
    /// As they stood before the book in the hand was taken.
    std::vector<Book> m_booksBeforeTake;
    PieceDrag m_hand;
    Engine::CPoint m_heldCenter;
    MissFlush m_refused;
    /// Seconds that the word of the last refusal still stands.
    double m_refusalWordSeconds = 0;
    /// The words of the last refusal.
    const char* m_refusalTextID = "MINIGAME_BOOKS_NO_ROOM";
};
