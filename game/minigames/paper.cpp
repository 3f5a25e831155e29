#include "game/minigames/paper.h"

#include "engine/geometry/random.h"
#include "engine/graphics/graphics.h"
#include "game/minigames/piece_drag.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"

#include <array>
#include <limits>
#include <numeric>
#include <set>

using namespace Engine;

namespace
{

/// Pixels that the dragged group may stick out of a place that has no board.
constexpr int32_t kOverhang = 20;
constexpr float kSlideTime = 1;
/// Farther than any move on a board.
constexpr int32_t kUnbounded = std::numeric_limits<int32_t>::max() / 4;

/// The move that brings a span back between `low` and `high`.
int32_t PushBack(int32_t start, int32_t end, int32_t low, int32_t high)
{
    return std::max(low - start, 0) + std::min(high - end, 0);
}

bool Holds(const std::vector<int>& group, int piece)
{
    return std::ranges::find(group, piece) != group.end();
}

} // namespace

void CMiniGamePaper::Start()
{
    MiniGameBase::Start();
    const float attachDistance = m_app.GetTuning().GetFloat("minigame_paper_attach_distance");
    const PlaceChecks place = Checked();
    m_background = &place.Layer("bg");
    m_clip = place.Rect("bg", "clip");
    if (const CPlaceLayerNode* marks = m_placeFile->FindLayer("marks"))
    {
        m_blank = place.Rect("marks", "blank");
        // A board with a rim round its cloth: a scrap laid on the rim looks laid off the board.
        if (marks->FindObject("board"))
            m_board = place.Rect("marks", "board", PlaceChecks::RectSize::NonEmpty);
    }
    // A skipped game slides the sheet home, where the blank band was drawn.
    PlaceCaptionOnTheSheet();

    const int count = place.Layer("pieces").GetObjects().GetCount();
    const CPlaceLayerNode& strokes = place.Layer("stroke", count);
    for (int id = 0; id < count; ++id)
    {
        const CPlaceObjectNode& piece = place.ObjectAt("pieces", id);
        // Without an outline a piece could never be hit, nor share an edge.
        place.Curve(piece, 1);
        m_pieces.emplace_back(id, piece, strokes.GetObjects()[id], attachDistance);
    }
    Scatter(place.Points(place.Object("places", "places"), count));
    CPaperPiece::Introduce(m_pieces);
    m_won = m_pieces.empty();
    m_app.RunLoadingJob(false);
}

void CMiniGamePaper::Scatter(std::vector<CVector2> places)
{
    places.resize(m_pieces.size());
    for (CPaperPiece& piece : m_pieces)
    {
        const auto place = places.begin() + CRandom::Instance().Next() % places.size();
        piece.position = CPoint::FromVector2(*place);
        places.erase(place);
    }
}

void CMiniGamePaper::Unload()
{
    MiniGameBase::Unload();
    m_pieces.clear();
    m_group.clear();
    m_dragging = false;
}

void CMiniGamePaper::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    if (IsInputBlocked() || IsCompleted())
        return;
    if (m_skipped || !DragStep(dt))
    {
        Complete();
        SlideHome(dt);
        if (!m_skipped)
            PlaceCaptionOnTheSheet();
    }
    ShowControlsCursor();
}

bool CMiniGamePaper::DragStep(double step)
{
    if (std::ranges::all_of(m_pieces, &CPaperPiece::IsComplete))
        return false;

    const CPoint cursor = GetCursorPixel();
    if (m_dragging)
    {
        if (IsButtonDown())
            MoveGroup(cursor);
        else
            EndDrag();
    }
    else
    {
        if (CollectGroup(0).size() == m_pieces.size())
            return false;
        const std::optional<int> hovered = FindPieceAt(cursor);
        m_group = hovered ? CollectGroup(*hovered) : std::vector<int>();
        HighlightOnly(m_group);
        ShowReach();
        if (hovered && IsButtonDown())
            BeginDrag(cursor);
    }
    StepPieces(step);
    return true;
}

void CMiniGamePaper::BeginDrag(CPoint cursor)
{
    m_dragging = true;
    PlayFX("paper");
    const int front = GetFrontZOrder() + 1;
    CRectF bounds = m_pieces[m_group.front()].GetRect().ToRectF();
    m_memberOffsets.clear();
    for (const int member : m_group)
    {
        CPaperPiece& piece = m_pieces[member];
        bounds.Include(piece.GetRect().TopLeft().ToVector2());
        bounds.Include(piece.GetRect().BottomRight().ToVector2());
        m_memberOffsets.push_back(piece.position - cursor);
        piece.zOrder = front;
        piece.laidLoose = false;
    }
    m_groupRect = CRect::FromRectF(bounds);
    m_groupRect.Offset(-cursor);
}

void CMiniGamePaper::MoveGroup(CPoint cursor)
{
    CRect moved = m_groupRect;
    moved.Offset(cursor);
    // Past the board's edge a scrap is cut off, and the frame over it hides what is cut: it could be let go there,
    // half lost. What is carried stays whole on the board.
    const CRect board = GetBoard();
    cursor += {PushBack(moved.left, moved.right, board.left, board.right),
               PushBack(moved.top, moved.bottom, board.top, board.bottom)};
    for (size_t index = 0; index < m_group.size(); ++index)
        m_pieces[m_group[index]].position = cursor + m_memberOffsets[index];
    HighlightOnly(m_group);
    FindSnapCandidates();
    ShowReach();
}

void CMiniGamePaper::ShowReach()
{
    for (CPaperPiece& piece : m_pieces)
        piece.reach = {};
    if (m_dragging)
        for (const int member : m_group)
            for (CPaperPiece& piece : m_pieces)
                if (!Holds(m_group, piece.GetID()))
                {
                    const ReachGlow reach = m_pieces[member].GetReachGlow(piece, GetRoom(m_group, piece.GetID()));
                    m_pieces[member].reach = m_pieces[member].reach.Or(reach);
                    piece.reach = piece.reach.Or(reach);
                }
    for (CPaperPiece& piece : m_pieces)
        piece.reachesTheHand = piece.reach.IsShowing();
    // A scrap let go a text line off its place lines its words up with its neighbour's as if it were joined: the two
    // keep the amber for as long as they lie so, and never the green, for letting go is over.
    for (CPaperPiece& loose : m_pieces)
    {
        if (!loose.laidLoose)
            continue;
        const std::vector<int> group = CollectGroup(loose.GetID());
        for (CPaperPiece& piece : m_pieces)
            if (!Holds(group, piece.GetID()))
            {
                const ReachGlow reach{.warmth = loose.GetReachGlow(piece, GetRoom(group, piece.GetID())).warmth};
                loose.reach = loose.reach.Or(reach);
                piece.reach = piece.reach.Or(reach);
            }
    }
}

void CMiniGamePaper::EndDrag()
{
    PlayFX("paper");
    m_dragging = false;
    HighlightOnly({});
    const std::vector<SnapCandidate> candidates = FindSnapCandidates();
    JoinCandidates(candidates);
    if (candidates.empty() && LiesByANeighbour())
        for (const int member : m_group)
        {
            m_pieces[member].Blush();
            m_pieces[member].laidLoose = true;
        }

    // What the player put down lies in front, joined or not, so that no loose piece hides its edge or the text by it.
    const std::vector<int> laid = CollectGroup(m_group.front());
    if (!candidates.empty())
        KeepOnTheBoard(laid);
    const int front = GetFrontZOrder() + 1;
    for (const int piece : laid)
        m_pieces[piece].zOrder = front;
    if (laid.size() > 1)
        PushOutFromUnder(laid, front + 1);
    RenumberZOrders();
    ShowReach();
}

void CMiniGamePaper::PushOutFromUnder(const std::vector<int>& laid, int overLetter)
{
    const CRect cover = GetGroupRect(laid);
    const CRect board = m_board.IsEmpty() ? m_clip : m_board;
    std::set<int> pushed;
    for (const CPaperPiece& piece : m_pieces)
    {
        const int id = piece.GetID();
        if (Holds(laid, id) || pushed.contains(id) ||
            !std::ranges::any_of(laid, [&](int member) { return m_pieces[member].HitTest(piece.position); }))
            continue;
        // Its middle comes out a quarter of its size clear of the letter's edge, on the nearest side that keeps it
        // within the frame.
        const std::vector<int> group = CollectGroup(id);
        const CRect bounds = GetGroupRect(group);
        const CPoint middle = piece.position;
        const CPoint clearance = piece.GetRect().Size() / 4;
        std::array<CPoint, 4> shifts = {
            CPoint(cover.left - clearance.x - middle.x, 0), CPoint(cover.right + clearance.x - middle.x, 0),
            CPoint(0, cover.top - clearance.y - middle.y), CPoint(0, cover.bottom + clearance.y - middle.y)};
        std::ranges::stable_sort(shifts, {}, [](CPoint shift) { return std::abs(shift.x) + std::abs(shift.y); });
        const auto fits = [&](CPoint shift) {
            CRect moved = bounds;
            moved.Offset(shift);
            return board.IsEmpty() || (board.left <= moved.left && board.top <= moved.top &&
                                       moved.right <= board.right && moved.bottom <= board.bottom);
        };
        // Where no side has room, it stays where it is and is laid over the letter: cut off by the frame's edge it
        // would be lost as surely as under the letter.
        const auto fitting = std::ranges::find_if(shifts, fits);
        for (const int member : group)
        {
            if (fitting != shifts.end())
                m_pieces[member].position += *fitting;
            else
                m_pieces[member].zOrder = overLetter;
            pushed.insert(member);
        }
    }
}

void CMiniGamePaper::KeepOnTheBoard(const std::vector<int>& group)
{
    // A join moves the piece at rest, which may take it past the edge where the frame cuts it off, by as much as a
    // scrap's size when the scrap carried to it was held back at the edge.
    const CRect board = GetBoard();
    const CRect bounds = GetGroupRect(group);
    const auto inside = [](int32_t start, int32_t end, int32_t low, int32_t high) {
        return start < low ? std::min(low - start, high - end) : std::min(high - end, 0);
    };
    const CPoint shift(inside(bounds.left, bounds.right, board.left, board.right),
                       inside(bounds.top, bounds.bottom, board.top, board.bottom));
    for (const int piece : group)
        m_pieces[piece].position += shift;
}

void CMiniGamePaper::JoinCandidates(const std::vector<SnapCandidate>& candidates)
{
    std::set<int> moved;
    for (const int member : m_group)
        for (const auto& [candidate, offset] : candidates)
        {
            if (!m_pieces[member].IsNeighbour(candidate) && !IsConnected(member, candidate))
                continue;
            if (!moved.contains(candidate))
                for (const int piece : CollectGroup(candidate))
                    if (moved.insert(piece).second)
                        m_pieces[piece].position += offset;
            m_pieces[member].Flash();
            m_pieces[member].SetJoined(candidate);
            m_pieces[candidate].SetJoined(member);
            PlayFX("paper_done");
        }
    // A scrap that was let go short of one neighbour has been joined by another: it lies where that join put it.
    for (const int piece : moved)
        m_pieces[piece].laidLoose = false;
}

void CMiniGamePaper::RenumberZOrders()
{
    std::set<int> used;
    for (const CPaperPiece& piece : m_pieces)
        used.insert(piece.zOrder);
    for (CPaperPiece& piece : m_pieces)
        piece.zOrder = static_cast<int>(std::distance(used.begin(), used.find(piece.zOrder)));
}

void CMiniGamePaper::SlideHome(double step)
{
    m_endTimer += static_cast<float>(step);
    HighlightOnly({});
    for (CPaperPiece& piece : m_pieces)
        piece.reach = {};
    StepPieces(step);
    if (m_endTimer < kSlideTime)
        for (CPaperPiece& piece : m_pieces)
            piece.position = GlideTowards(piece.position, piece.GetHome(), m_endTimer / kSlideTime);
}

CRect CMiniGamePaper::GetSheetRect() const
{
    if (m_pieces.empty())
        return {};
    CRect sheet = m_pieces.front().GetRect();
    for (const CPaperPiece& piece : m_pieces)
        sheet.Include(piece.GetRect());
    return sheet;
}

CRect CMiniGamePaper::GetBlankRect() const
{
    CRect blank = m_blank;
    if (!m_pieces.empty())
        blank.Offset(m_pieces.front().position - m_pieces.front().GetHome());
    return blank;
}

void CMiniGamePaper::PlaceCaptionOnTheSheet()
{
    // The sheet is won wherever it lies, so the point moves with it; the frame's border and buttons lie outside the
    // board.
    SetCaptionBounds(m_clip.ToRectF());
    if (!m_blank.IsEmpty())
        SetCaptionPoint(GetBlankRect().ToRectF().Center());
}

std::optional<int> CMiniGamePaper::FindPieceAt(CPoint point) const
{
    std::optional<int> foremost;
    for (const int id : GetDrawingOrder())
        if (m_pieces[id].HitTest(point))
            foremost = id;
    return foremost;
}

std::vector<int> CMiniGamePaper::CollectGroup(int piece) const
{
    std::vector<int> group = {piece};
    for (size_t next = 0; next < group.size(); ++next)
        for (const CPaperPiece& other : m_pieces)
            if (m_pieces[group[next]].IsJoinedTo(other.GetID()) && !Holds(group, other.GetID()))
                group.push_back(other.GetID());
    return group;
}

bool CMiniGamePaper::IsConnected(int from, int to) const
{
    return Holds(CollectGroup(from), to);
}

std::vector<CMiniGamePaper::SnapCandidate> CMiniGamePaper::FindSnapCandidates()
{
    std::vector<SnapCandidate> candidates;
    for (CPaperPiece& piece : m_pieces)
    {
        if (Holds(m_group, piece.GetID()))
            continue;
        const CRect room = GetRoom(m_group, piece.GetID());
        for (const int member : m_group)
            if (const std::optional<CPoint> offset = m_pieces[member].GetSnapOffset(piece, room))
            {
                piece.highlighted = true;
                candidates.push_back({piece.GetID(), *offset});
            }
    }
    return candidates;
}

bool CMiniGamePaper::LiesByANeighbour() const
{
    return std::ranges::any_of(m_pieces, [&](const CPaperPiece& piece) {
        if (Holds(m_group, piece.GetID()))
            return false;
        const CRect room = GetRoom(m_group, piece.GetID());
        return std::ranges::any_of(m_group, [&](int member) { return m_pieces[member].LiesNear(piece, room); });
    });
}

std::vector<int> CMiniGamePaper::GetDrawingOrder() const
{
    std::vector<int> order(m_pieces.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int id) { return m_pieces[id].zOrder; });
    return order;
}

CRect CMiniGamePaper::GetGroupRect(const std::vector<int>& group) const
{
    CRect bounds;
    for (const int piece : group)
        bounds.Include(m_pieces[piece].GetRect());
    return bounds;
}

CRect CMiniGamePaper::GetBoard() const
{
    if (!m_board.IsEmpty())
        return m_board;
    return m_clip.IsEmpty() ? CRect(-kOverhang, -kOverhang, m_placeFile->GetWidth() + kOverhang,
                                    m_placeFile->GetHeight() + kOverhang)
                            : m_clip;
}

CRect CMiniGamePaper::GetRoom(const std::vector<int>& group, int partner) const
{
    // A scrap that lies partly off the board is not all seen: towards it every move counts in full.
    const CRect board = GetBoard();
    const CRect lying = m_pieces[partner].GetRect();
    if (lying.left < board.left || lying.top < board.top || board.right < lying.right || board.bottom < lying.bottom)
        return {-kUnbounded, -kUnbounded, kUnbounded, kUnbounded};
    // A group that lies partly off the board keeps the move back onto it, and is not taken for nearer than it lies.
    const CRect bounds = GetGroupRect(group);
    return {std::min(board.left - bounds.left, 0), std::min(board.top - bounds.top, 0),
            std::max(board.right - bounds.right, 0), std::max(board.bottom - bounds.bottom, 0)};
}

int CMiniGamePaper::GetFrontZOrder() const
{
    return std::ranges::max_element(m_pieces, {}, &CPaperPiece::zOrder)->zOrder;
}

void CMiniGamePaper::HighlightOnly(std::span<const int> pieces)
{
    for (CPaperPiece& piece : m_pieces)
        piece.highlighted = false;
    for (const int id : pieces)
        m_pieces[id].highlighted = true;
}

void CMiniGamePaper::StepPieces(double step)
{
    for (CPaperPiece& piece : m_pieces)
        piece.Step(m_timeline, step);
}

void CMiniGamePaper::Draw()
{
    GetGraphics().gSwitch(Graphics::RenderSwitch::Blend, true);
    GetGraphics().gSetBlendFunc(Graphics::kAlphaBlend);
    DrawLayerInRect(*m_background, m_clip);
    Graphics::CDrawList list = MakeClippedList(GetGraphics(), m_clip);
    // A scrap lying loose by its neighbour keeps its amber under the scraps laid over it, or it would read as lying on
    // top of them. The hand's answer shows over all that lies on the board, so that no scrap hides the neighbour that
    // the carried one joins; what is carried lies over all of it, that answer too.
    const auto isHeld = [&](int id) { return m_dragging && Holds(m_group, id); };
    const std::vector<int> order = GetDrawingOrder();
    const auto drawLayer = [&](bool held) {
        for (const int id : order)
            if (isHeld(id) == held)
            {
                m_pieces[id].Draw(list);
                if (!m_pieces[id].reachesTheHand)
                    m_pieces[id].DrawReach(list);
            }
        for (const CPaperPiece& piece : m_pieces)
            if (isHeld(piece.GetID()) == held)
            {
                if (piece.reachesTheHand)
                    piece.DrawReach(list);
                piece.DrawFlash(list);
            }
    };
    drawLayer(false);
    drawLayer(true);
}
