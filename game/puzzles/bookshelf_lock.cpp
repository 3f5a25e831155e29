#include "game/puzzles/bookshelf_lock.h"

#include "engine/core/archive.h"
#include "engine/core/format.h"
#include "engine/graphics/draw_list.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/part_game.h"
#include "game/common/screen_drawing.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_object.h"
#include "game/puzzles/object_image.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

#include <algorithm>

using namespace Engine;

namespace
{

constexpr double kSlideSeconds = 1;
// A volume in the hand is lifted off the shelf, as a held piece is elsewhere: whole, casting a shadow down and to the
// right, and lit up; over another, it lets that one show through.
constexpr CVector2 kCarriedShadowOffset(6, 8);
constexpr uint8_t kCarriedShadowAlpha = 120;
constexpr float kCarriedGlow = 0.3f;
constexpr float kCarriedOverOpacity = 0.5f;

/// "book_3a" is the third book, "book_30" is not.
bool NamesBook(std::string_view name, int number)
{
    const CString stem = FormatString("book_%d", number);
    return name.starts_with(stem.AsView()) &&
           name.find_first_of("0123456789", stem.AsView().size()) != stem.AsView().size();
}

} // namespace

CRectF CQuestLogicObjectChapter6Bookshelf::CBookshelfBook::GetBounds() const
{
    CRectF bounds = object->GetBounds();
    bounds.Offset(home - bounds.Center());
    return bounds;
}

void CQuestLogicObjectChapter6Bookshelf::Start(CActionObjectBlockHandler&)
{
    m_revealed = FindObjectOfProperty("CustomParamMain1");
    const PlaceNodeList books = GetLayer("@objects").GetObjects();
    const PlaceNodeList strokes = GetLayer("@stroke", books.GetCount()).GetObjects();
    m_shelf = GetLayer("bg").GetObject("bg").GetBounds();
    for (int index = 0; index < books.GetCount(); ++index)
    {
        CPlaceObjectNode& book = books[index].AsSpriteObject();
        m_books.push_back({&book, &strokes[index].AsSpriteObject(), book.GetIntProperty("index"), !book.IsHidden(),
                           book.GetCenter()});
        m_books.back().x.value = book.GetCenter().x;
    }
    Layout(true);
}

void CQuestLogicObjectChapter6Bookshelf::Serialize(CArchive& archive)
{
    for (CBookshelfBook& book : m_books)
        archive.Serialize(book.present);
}

void CQuestLogicObjectChapter6Bookshelf::OnEnterLocation()
{
    m_carried.reset();
    m_waitingClicks.clear();
}

void CQuestLogicObjectChapter6Bookshelf::OnLeaveLocation()
{
    // Left while the sorted row slides shut, it closes at once.
    if (!IsWon())
        return;
    for (CBookshelfBook& book : m_books)
        book.x = {book.home.x, {}};
    m_carried.reset();
    m_waitingClicks.clear();
    SetSolved();
}

bool CQuestLogicObjectChapter6Bookshelf::IsWon() const
{
    return IsSolved() || (AreAllPresent() && IsInOrder());
}

void CQuestLogicObjectChapter6Bookshelf::Layout(bool immediate)
{
    CTimeNode& timeline = m_game.GetClock().GetLogicTimeline();
    for (size_t index = 1; index < m_books.size(); ++index)
    {
        CBookshelfBook& book = m_books[index];
        book.home.x = m_books[index - 1].GetBounds().right + book.GetBounds().Width() / 2;
        book.glow.Highlight(false, timeline);
        if (immediate)
            book.x.value = book.home.x;
        else
            book.x.GlideTo(book.home.x, kSlideSeconds, timeline);
    }
}

bool CQuestLogicObjectChapter6Bookshelf::AreAllPresent() const
{
    return std::ranges::all_of(m_books, &CBookshelfBook::present);
}

bool CQuestLogicObjectChapter6Bookshelf::IsInOrder() const
{
    const auto breaksRun = [](int64_t left, int64_t right) { return right != left + 1; };
    return std::ranges::adjacent_find(m_books, breaksRun, &CBookshelfBook::number) == m_books.end();
}

bool CQuestLogicObjectChapter6Bookshelf::IsWhereItBelongs(size_t index) const
{
    const int lowest = std::ranges::min(m_books, {}, &CBookshelfBook::number).number;
    return m_books.at(index).number == lowest + static_cast<int>(index);
}

bool CQuestLogicObjectChapter6Bookshelf::Update(double time, double step)
{
    if (IsSolved())
        return false;
    CQuestLogicObject::Update(time, step);
    const bool shelved = ShelveSelectedBook();
    const bool pressUsed = shelved || m_shelvedInThisFrame;
    m_shelvedInThisFrame = pressUsed && !m_game.GetApplication().IsLastStep();
    if (pressUsed || !AreAllPresent())
        return shelved;

    if (!std::exchange(m_opened, true) && m_revealed)
    {
        m_revealed->Show();
        m_revealed->enabled = true;
    }

    const bool moving = std::ranges::any_of(
        m_books, [&](const CBookshelfBook& book) { return book.x.tween && &book != &m_books.back(); });
    const std::optional<CVector2> click = TakeClick(moving);
    // A click that waited lights the book that it came down on, as though the pointer still stood there.
    const CVector2 pointer = click.value_or(GetCursor());
    for (CBookshelfBook& book : m_books)
    {
        if (!moving)
            book.glow.Highlight(book.GetBounds().Contains(pointer) && !book.x.tween,
                                m_game.GetClock().GetLogicTimeline());
        book.glow.Advance();
        book.answer.Step(CRefPointer<CTimeNode>(&m_game.GetClock().GetLogicTimeline()), step);
        book.x.Advance();
    }
    if (moving)
        return false;

    UpdateCarrying(click);
    if (m_sorted)
        SetSolved();
    m_sorted = IsInOrder();
    return false;
}

CQuestLogicObjectChapter6Bookshelf::CBookshelfBook* CQuestLogicObjectChapter6Bookshelf::FindGap(
    const CQuestObject& item)
{
    const auto gap = std::ranges::find_if(m_books, [&](const CBookshelfBook& book) {
        return !book.present && NamesBook(item.GetPlaceObject().GetName(), book.number);
    });
    return gap == m_books.end() ? nullptr : &*gap;
}

bool CQuestLogicObjectChapter6Bookshelf::ShelveSelectedBook()
{
    CInventoryPanel& panel = m_game.GetInventoryPanel();
    const CQuestObject* selected = panel.GetSelected();
    if (!selected || !IsClicked() || !m_shelf.Contains(GetCursor()))
        return false;
    CBookshelfBook* gap = FindGap(*selected);
    if (!gap)
        return false;
    TakeUsedThing(*selected);
    gap->present = true;
    gap->object->SetHidden(false);
    return true;
}

std::optional<CVector2> CQuestLogicObjectChapter6Bookshelf::TakeClick(bool moving)
{
    if (!m_game.GetApplication().IsLastStep())
        return std::nullopt;
    // A click with a thing from the panel in hand is that thing's, to be answered by the room: it lifts no volume, nor
    // puts one down, and the thing does not stay in hand beside a volume.
    const bool clicked = IsClicked() && !m_game.GetInventoryPanel().GetSelected();
    const bool onABook = std::ranges::any_of(
        m_books, [&](const CBookshelfBook& book) { return book.GetBounds().Contains(GetCursor()); });
    if (clicked && (!m_waitingClicks.empty() || (moving && onABook)))
    {
        AnswerClick();
        m_waitingClicks.push_back(GetCursor());
    }
    else if (clicked)
    {
        return GetCursor();
    }
    if (moving || m_waitingClicks.empty())
        return std::nullopt;
    const CVector2 click = m_waitingClicks.front();
    m_waitingClicks.erase(m_waitingClicks.begin());
    return click;
}

void CQuestLogicObjectChapter6Bookshelf::UpdateCarrying(const std::optional<CVector2>& click)
{
    const bool clicked = click.has_value();
    if (m_carried && clicked)
    {
        AnswerClick();
        Drop(*std::exchange(m_carried, std::nullopt));
    }
    else if (m_carried)
    {
        // The carried book stays whole on the shelf. Its margin is half its own size, in the shelf's units: taken
        // through the view, as a point, it would gain the view's offset and let the book stray or stick by as much
        // as the window is wider or narrower than the room.
        const CVector2 wanted = GetCursor() - m_grabOffset;
        const CVector2 margin = m_books[*m_carried].GetBounds().Size() * 0.5f;
        m_carriedCenter = {std::max(m_shelf.left + margin.x, std::min(wanted.x, m_shelf.right - margin.x)),
                           std::max(m_shelf.top + margin.y, std::min(wanted.y, m_shelf.bottom - margin.y))};
    }
    else if (clicked)
    {
        for (size_t index = 0; index < m_books.size(); ++index)
        {
            if (!m_books[index].GetBounds().Contains(*click))
                continue;
            AnswerClick();
            m_carried = index;
            m_carriedCenter = m_books[index].home;
            m_grabOffset = *click - m_carriedCenter;
        }
    }
}

void CQuestLogicObjectChapter6Bookshelf::Drop(size_t index)
{
    CBookshelfBook& carried = m_books[index];
    const auto other = std::ranges::find_if(
        m_books, [&](const CBookshelfBook& book) { return book.glow.on && book.number != carried.number; });
    if (other == m_books.end())
        return;
    std::swap(carried.home.x, other->home.x);
    carried.x = {carried.home.x, {}};
    other->x = {other->home.x, {}};
    // A volume that the swap sets where it belongs lights up, and one that it takes from there flushes red, so that a
    // swap shows at once whether it brought the row nearer its order; one that does neither is a step on the way.
    const size_t places[] = {index, static_cast<size_t>(other - m_books.begin())};
    const bool belonged[] = {IsWhereItBelongs(places[0]), IsWhereItBelongs(places[1])};
    std::swap(carried, *other);
    // Each book now stands at the other's place.
    for (size_t side = 0; side < 2; ++side)
        m_books[places[1 - side]].answer.Show(AnswerToMove(belonged[side], IsWhereItBelongs(places[1 - side])));
    Layout(false);
}

void CQuestLogicObjectChapter6Bookshelf::Draw(float alpha, Graphics::CDrawList& list)
{
    const ScopedDrawAlpha faded(list.GetGraphics(), alpha);
    const CBookshelfBook* carried = m_carried ? &m_books[*m_carried] : nullptr;
    for (const CBookshelfBook& book : m_books)
        if (book.present && &book != carried)
            DrawImage(*book.object, list, {book.x.value, book.home.y}, 0, 1);
    if (carried)
    {
        // Held over another, the volume in hand turns see-through as that one's outline lights: the one that it will
        // swap with shows through it, outlined, and the one in hand reads as lifted.
        float target = 0;
        for (const CBookshelfBook& book : m_books)
            if (&book != carried)
                target = std::max(target, book.glow.value);
        const float opacity = 1 - (1 - kCarriedOverOpacity) * target;
        DrawTintedImage(*carried->object, list, m_carriedCenter + kCarriedShadowOffset, 0,
                        WithAlpha(kPackedBlack, static_cast<uint8_t>(kCarriedShadowAlpha * opacity)));
        DrawImage(*carried->object, list, m_carriedCenter, 0, opacity);
        DrawTintedImage(*carried->object, list, m_carriedCenter, 0, PackedWhiteWithAlpha(kCarriedGlow * opacity),
                        Graphics::DrawFlag::AddAlpha);
    }
    for (const CBookshelfBook& book : m_books)
    {
        if (&book == carried)
            continue;
        if (book.answer.IsShowing())
            DrawTintedImage(*book.stroke, list, {book.x.value, book.home.y}, 0,
                            book.answer.GetOutlineColor(book.glow.value));
        else
            DrawImage(*book.stroke, list, {book.x.value, book.home.y}, 0, book.glow.value);
    }
    list.Flush();
}

bool CQuestLogicObjectChapter6Bookshelf::GetHint(int priority, HintTargets& targets, bool)
{
    if (AreAllPresent())
    {
        targets.push_back(HintAtWholeLock(priority));
        return true;
    }
    // Only a book that the shelf would take: any other "book..." would send the player, and automatic play, round
    // in circles.
    for (const CInventoryItem& item : m_game.GetInventoryPanel().GetItems())
    {
        if (!FindGap(*item.object))
            continue;
        targets.push_back(HintAtPoint(priority, m_shelf.Center(), item.object));
        return true;
    }
    return false;
}
