#include "game/minigames/books.h"

#include "engine/core/format.h"
#include "engine/geometry/angle.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

/// For counts of cells and their sizes alike: their products stay well inside an int, and a settling book falls
/// a bounded way.
constexpr int32_t kLargestMeasure = 4096;
constexpr float kStandingTolerance = 0.0001f;
constexpr uint8_t kHeldGlowAlpha = 178;
// The frame's gilt band meets or covers the board's edge: a held book stays this far inside it, so that none of it
// seems to hang over the frame.
constexpr int32_t kHeldInset = 8;
// Long enough to read, as the book turns; the last of it fades.
constexpr double kRefusalWordSeconds = 2.5;
constexpr double kRefusalWordFade = 0.5;
// From the top of the board to the middle of the word: over the right case, as the frame stands its owl and candle
// over the left one.
constexpr float kRefusalWordDrop = 56;

CPoint ReadSize(const PlaceChecks& place, const IPlaceNode& node, const char* widthName, const char* heightName)
{
    const auto read = [&](const char* name) {
        return place.InRange(name, node.GetProperties().GetInt(name), -kLargestMeasure, kLargestMeasure);
    };
    return {read(widthName), read(heightName)};
}

CPoint Swapped(CPoint point)
{
    return {point.y, point.x};
}

} // namespace

void CMiniGameBooks::Start()
{
    MiniGameBase::Start();
    m_leftShelf = LoadShelf("left");
    m_rightShelf = LoadShelf("right");
    m_cellSize = ReadSize(Checked(), *m_placeFile, "cellsize", "cellsizey");
    // Points are found on the shelves by dividing by the cell size.
    Checked().Require(m_cellSize.x != 0, "'cellsize' is 0");
    Checked().Require(m_cellSize.y != 0, "'cellsizey' is 0");
    while (CPlaceObjectNode* object = Checked().Layer("right").FindObject(FormatString("book%d", m_books.size())))
        m_books.push_back(LoadBook(*object));
    m_clip = Checked().Rect("background", "clip");
    m_app.RunLoadingJob(false);
}

CMiniGameBooks::Shelf CMiniGameBooks::LoadShelf(std::string_view layer) const
{
    const CPlaceObjectNode& start = Checked().Object(layer, "start_rect");
    return {start.GetPixelRect().TopLeft(), ReadSize(Checked(), start, "cellx", "celly")};
}

CMiniGameBooks::Book CMiniGameBooks::LoadBook(CPlaceObjectNode& object) const
{
    const PlaceSDK::CTransformRecord& box = object.GetTransform();
    const CPoint standingSize = ReadSize(Checked(), object, "cellx", "celly");
    Book book;
    // Another kind is refused in the engine's own words; a sprite without pictures could not be drawn.
    book.object = &Checked().Sprite(object, {.drawParams = true});
    book.angle = box.angle;
    book.lying = std::abs(box.angle) > kStandingTolerance;
    book.size = book.lying ? Swapped(standingSize) : standingSize;
    book.spot = NearestSpot(CPoint(box.GetCenterX(), box.GetCenterY()) - GetHalfSize(book));
    return book;
}

void CMiniGameBooks::Unload()
{
    MiniGameBase::Unload();
    m_hand.Drop();
    m_books.clear();
    m_booksBeforeTake.clear();
}

CPoint CMiniGameBooks::GetHalfSize(const Book& book) const
{
    return {book.size.x * m_cellSize.x / 2, book.size.y * m_cellSize.y / 2};
}

CRect CMiniGameBooks::GetBookRect(int index) const
{
    const Book& book = m_books.at(index);
    const CRect cells = book.CellsAt(book.spot.cell);
    CRect rect(cells.left * m_cellSize.x, cells.top * m_cellSize.y, cells.right * m_cellSize.x,
               cells.bottom * m_cellSize.y);
    rect.Offset(GetShelf(book.spot.onRight).origin);
    return rect;
}

CRect CMiniGameBooks::GetHeldRect() const
{
    const CPoint half = GetHalfSize(m_books.at(m_hand.GetIndex()));
    return {m_heldCenter.x - half.x, m_heldCenter.y - half.y, m_heldCenter.x + half.x, m_heldCenter.y + half.y};
}

CMiniGameBooks::Spot CMiniGameBooks::SpotAt(CPoint point) const
{
    const bool onRight = point.x >= m_rightShelf.origin.x;
    const CPoint inside = point - GetShelf(onRight).origin;
    return {onRight, {inside.x / m_cellSize.x, inside.y / m_cellSize.y}};
}

CMiniGameBooks::Spot CMiniGameBooks::NearestSpot(CPoint topLeft) const
{
    return SpotAt(topLeft + CPoint(m_cellSize.x / 2, m_cellSize.y / 2));
}

bool CMiniGameBooks::IsFree(int index, const Spot& spot) const
{
    const CRect cells = m_books[index].CellsAt(spot.cell);
    for (int other = 0; other < std::ssize(m_books); ++other)
    {
        const Book& book = m_books[other];
        if (other != index && !m_hand.IsHolding(other) && book.spot.onRight == spot.onRight &&
            book.CellsAt(book.spot.cell).Intersects(cells))
            return false;
    }
    return true;
}

CPoint CMiniGameBooks::GetHeldCenter() const
{
    const CPoint margin = GetHalfSize(m_books[m_hand.GetIndex()]) + CPoint(kHeldInset, kHeldInset);
    return LimitPosition(m_hand.GetPosition(GetCursorPixel()), m_clip.TopLeft() + margin,
                         m_clip.BottomRight() - margin);
}

void CMiniGameBooks::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    m_refused.Step(dt);
    m_refusalWordSeconds = std::max(0.0, m_refusalWordSeconds - dt);
    // Once the game is over the player has no click left to put a book down with, and the frame must close on the
    // cases alone: a book in the hand goes back, and none is taken after the win.
    if (IsDecided() && m_hand.IsHolding())
        RestoreCasesAsAtTake();
    if (IsInputBlocked() || IsDecided())
        return;

    if (m_app.IsLastStep())
    {
        if (IsButtonDown())
            m_hand.Follow(GetCursorPixel());
        const bool turn = WasPressed(MouseButton::Right) || WasPressed(MouseButton::Middle);
        if (turn && m_hand.IsHolding())
            TurnHeldBook();
        if (WasClicked() && m_hand.IsHolding())
            PutHeldBookDown();
        else if (WasClicked())
            TakeBookAt(GetCursorPixel());
        else if (WasReleased() && m_hand.IsDragEndedAt(GetCursorPixel()))
            PutHeldBookDown();
    }
    if (m_hand.IsHolding())
        m_heldCenter = GetHeldCenter();
}

void CMiniGameBooks::TakeBookAt(CPoint cursor)
{
    const Spot clicked = SpotAt(cursor);
    const auto hit = std::ranges::find_if(m_books, [&](const Book& book) {
        return book.spot.onRight == clicked.onRight && PointInRect(book.CellsAt(book.spot.cell), clicked.cell);
    });
    if (hit == m_books.end())
        return;

    const auto index = static_cast<int>(hit - m_books.begin());
    PlayFX("hall_get_book");
    m_refused = {};
    m_refusalWordSeconds = 0;
    // Held by its middle from the first, so that the book in the hand shows where a click will put it down.
    m_hand.Grab(index, cursor, cursor);
    m_hand.NotePress(cursor);
    m_booksBeforeTake = m_books;
    Settle();
}

void CMiniGameBooks::TurnHeldBook()
{
    PlayFX("hall_turn_book");
    Book& book = m_books[m_hand.GetIndex()];
    book.angle += book.lying ? Geometry::kHalfPi : -Geometry::kHalfPi;
    book.lying = !book.lying;
    book.size = Swapped(book.size);
}

void CMiniGameBooks::PutHeldBookDown()
{
    const int index = m_hand.GetIndex();
    Book& book = m_books[index];
    const Spot spot = NearestSpot(GetHeldCenter() - GetHalfSize(book));
    const CRect cells = book.CellsAt(spot.cell);
    const CPoint grid = GetShelf(spot.onRight).size;

    if (cells.ClippedTo({0, 0, grid.x, grid.y}) == cells && IsFree(index, spot))
    {
        book.spot = spot;
        Settle();
        m_hand.Drop();
        m_refusalWordSeconds = 0;
        PlayFX("hall_put_book");
    }
    else
    {
        // Turned alone, a refused book would look as if the other button had been pressed, and a square one keeps its
        // outline.
        m_refused.Start();
        m_refusalWordSeconds = kRefusalWordSeconds;
        m_refusalTextID = RefusalTextID(cells, grid);
        TurnHeldBook();
    }
    if (std::ranges::none_of(m_books, [](const Book& each) { return each.spot.onRight; }))
        Complete();
}

// "No room" over an empty column reads as untrue: a book that would stick out of the case is told so first, and which
// way to aim.
const char* CMiniGameBooks::RefusalTextID(const CRect& cells, CPoint grid)
{
    if (cells.top < 0)
        return "MINIGAME_BOOKS_TOO_HIGH";
    if (cells.bottom > grid.y)
        return "MINIGAME_BOOKS_TOO_LOW";
    if (cells.left < 0 || cells.right > grid.x)
        return "MINIGAME_BOOKS_OUT_OF_CASE";
    return "MINIGAME_BOOKS_NO_ROOM";
}

CString CMiniGameBooks::GetRefusalWord() const
{
    return m_refusalWordSeconds > 0 ? m_app.GetString(m_refusalTextID) : CString();
}

// The books that fell into its place, or a turn, may leave the taken book no room where it stood: all of them go back.
void CMiniGameBooks::RestoreCasesAsAtTake()
{
    m_books = std::exchange(m_booksBeforeTake, {});
    m_hand.Drop();
    m_refusalWordSeconds = 0;
}

void CMiniGameBooks::Settle()
{
    for (size_t pass = 0; pass < m_books.size(); ++pass)
    {
        for (int index = 0; index < std::ssize(m_books); ++index)
        {
            Spot& spot = m_books[index].spot;
            const int32_t lowestRow = GetShelf(spot.onRight).size.y - m_books[index].size.y;
            while (spot.cell.y < lowestRow && IsFree(index, {spot.onRight, spot.cell + CPoint(0, 1)}))
                ++spot.cell.y;
        }
    }
}

void CMiniGameBooks::Draw()
{
    // The clip bounds the background and the books alike: an empty one shows neither.
    CDrawList list = MakeStrictlyClippedList(GetGraphics(), m_clip);
    m_placeFile->DrawLayerObjects(list, m_placeFile->GetLayer("background"));
    const auto bookAt = [&](int index, CVector2 center) {
        return m_books[index].object->GetDrawParams()->At(center).Centered().Rotated(m_books[index].angle).Smooth();
    };
    const auto draw = [&](const DrawItem& item) {
        list.Draw(item);
        list.Flush();
    };

    for (int index = 0; index < std::ssize(m_books); ++index)
    {
        if (!m_hand.IsHolding(index))
            draw(bookAt(index, GetBookRect(index).ToRectF().Center()));
    }
    // Under the held book, which may be lifted over it to the top of the case.
    if (const CString word = GetRefusalWord(); !word.IsEmpty())
    {
        const auto width = static_cast<float>(m_rightShelf.size.x * m_cellSize.x);
        const CVector2 center(static_cast<float>(m_rightShelf.origin.x) + width / 2,
                              static_cast<float>(m_clip.top) + kRefusalWordDrop);
        const auto alpha = static_cast<float>(std::min(1.0, m_refusalWordSeconds / kRefusalWordFade));
        DrawCaptionText(word.AsView(), center, width, alpha);
    }
    if (m_hand.IsHolding())
    {
        DrawItem held = bookAt(m_hand.GetIndex(), m_heldCenter.ToVector2());
        draw(DrawItem(held).Colored(m_refused.GetTint()));
        // The glow takes the flush too, or its white would wash the red out.
        draw(held.Colored(WithAlpha(m_refused.GetTint(), kHeldGlowAlpha))
                 .WithFlags(DrawFlag::Smooth | DrawFlag::AddAlpha));
    }
}
