#include "game/minigames/fifteen.h"

#include "engine/geometry/angle.h"
#include "engine/geometry/random.h"
#include "engine/graphics/draw_list.h"
#include "game/minigames/place_checks.h"

using namespace Engine;
using namespace Engine::Geometry;

namespace
{

constexpr int kColumns = FifteenOrder::kColumns;
constexpr int kRows = FifteenOrder::kRows;

// Seconds.
constexpr double kStartDelay = 1.0;
constexpr double kShrinkTime = 2.0;
constexpr double kSlideTime = 2.0;

constexpr float kSlideDistance = 256;

/// The clink with which a shard fits the mirror and a difference is found: the sound of a thing set right.
constexpr std::string_view kRingFixedSound = "chapter1_location4_mirror_parts";

/// What the frame's line says once the dial has come up.
constexpr std::string_view kRingsLine = "GOAL_PUZZLE_FIFTEEN_RINGS";
/// What it says of a ring let go just off its mark.
constexpr std::string_view kOffMarkRemark = "MINIGAME_FIFTEEN_OFF_MARK";
/// What it says once every piece of the dial is in it, but not each in its own place.
constexpr std::string_view kChangedRoundRemark = "MINIGAME_FIFTEEN_CHANGED_ROUND";

float ClampBetween(float value, float first, float second)
{
    return std::clamp(value, std::min(first, second), std::max(first, second));
}

} // namespace

bool CMiniGameFifteen::CFifteenCell::Contains(CVector2 point) const
{
    const CVector2 half = object->GetBounds().Size() * 0.5f;
    return CRectF::FromPoints(center - half, center + half).Contains(point);
}

void CMiniGameFifteen::Start()
{
    MiniGameBase::Start();
    m_field = Checked().ObjectAt("field", 0).GetBounds();
    Checked().Require(!m_field.IsEmpty(), "the first object of layer 'field' is empty");
    LoadCells();
    LoadCircles();
    m_order.Shuffle(CRandom::Instance());
    PlaceCells();
    m_app.RunLoadingJob(false);
}

void CMiniGameFifteen::LoadCells()
{
    const PlaceChecks place = Checked();
    FifteenOrder::Homes homes;
    const PlaceNodeList objects = place.Layer("cells").GetObjects();
    place.Require(std::cmp_equal(objects.GetCount(), homes.size()), "layer 'cells' must hold 15 objects");
    for (CPlaceObjectNode& object : objects)
    {
        homes[m_cells.size()] = object.HasProperty("find");
        m_cells.push_back({&object, object.GetCenter()});
    }
    m_order = FifteenOrder(homes);
}

void CMiniGameFifteen::LoadCircles()
{
    const PlaceChecks place = Checked();
    for (CPlaceObjectNode& object : place.Layer("circles").GetObjects())
        m_parts.emplace_back(object, GetFloatParam("circle_part_placement_range"));
    for (size_t inner = 1; inner < m_parts.size(); ++inner)
        m_parts[inner - 1].SetRingWidth(
            std::abs(m_parts[inner - 1].GetOuterRadius() - m_parts[inner].GetOuterRadius()));
    m_prize = &place.Layer("object");
}

void CMiniGameFifteen::Unload()
{
    m_startDelay.Reset();
    m_selected = nullptr;
    m_saidOffMark = nullptr;
    m_cells.clear();
    m_parts.clear();
    MiniGameBase::Unload();
}

CVector2 CMiniGameFifteen::GetCellSize() const
{
    return {m_field.Width() / kColumns, m_field.Height() / kRows};
}

CVector2 CMiniGameFifteen::GetPositionCenter(int position) const
{
    const CVector2 size = GetCellSize();
    const CVector2 place = CPoint(position % kColumns, position / kColumns).ToVector2();
    return m_field.TopLeft() + CVector2(place.x * size.x, place.y * size.y) + size * 0.5f;
}

void CMiniGameFifteen::PlaceCells()
{
    for (int index = 0; CFifteenCell & cell : m_cells)
        cell.center = GetPositionCenter(m_order.FindCell(index++));
}

void CMiniGameFifteen::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    m_refusal.Step(dt);
    for (CFifteenCirclePart& part : m_parts)
        part.StepMiss(dt);
    if (IsInputBlocked())
        return;
    ShowControlsCursor();
    if (!m_startDelay)
        m_startDelay = MakeTween(m_timeline, 0, 1, 0, kStartDelay, 1, 1);

    switch (m_phase)
    {
    case Phase::Sliding:
        if (m_startDelay->IsFinished())
            UpdateSliding();
        break;
    case Phase::Circles:
        UpdateCircles(dt);
        break;
    case Phase::FinalAnimation:
        UpdateFinalAnimation(dt);
        break;
    }
}

void CMiniGameFifteen::UpdateSliding()
{
    const CVector2 cursor = GetCursorPos();
    if (m_app.IsLastStep() && WasClicked())
        StartMove(cursor);
    if (!m_move)
        return;
    if (IsButtonDown())
        FollowCursor(cursor);
    else
        DropCell();
}

void CMiniGameFifteen::StartMove(CVector2 cursor)
{
    for (int position = 0; position < FifteenOrder::kPositions && !m_move; ++position)
    {
        if (m_order.GetCellAt(position) == FifteenOrder::kEmptyCell || !GetCellAt(position).Contains(cursor))
            continue;
        PlayFX("temple_moving_box");
        if (const std::optional<int> target = m_order.GetMoveTarget(position))
        {
            m_move = Move{position, *target, cursor - GetCellAt(position).center};
        }
        else
        {
            m_refusedCell = m_order.GetCellAt(position);
            m_refusal.Start();
        }
        return;
    }
}

void CMiniGameFifteen::FollowCursor(CVector2 cursor)
{
    const CVector2 source = GetPositionCenter(m_move->source);
    const CVector2 target = GetPositionCenter(m_move->target);
    const CVector2 wanted = cursor - m_move->grabOffset;
    GetCellAt(m_move->source).center = {ClampBetween(wanted.x, source.x, target.x),
                                        ClampBetween(wanted.y, source.y, target.y)};
}

void CMiniGameFifteen::DropCell()
{
    const CVector2 offset = GetCellAt(m_move->source).center - m_field.TopLeft();
    const int column = FloatToInt(offset.x / GetCellSize().x);
    const int row = FloatToInt(offset.y / GetCellSize().y);
    const bool moved = row * kColumns + column == m_move->target;
    if (moved)
        m_order.Swap(m_move->source, m_move->target);
    m_move.reset();
    PlaceCells();
    const bool placed = m_order.AreCellsPlaced();
    // The pieces are alike in their rings, and the numerals on them are turned: pieces changed round make a dial that
    // looks almost whole, and the player would wait for it to come up.
    if (moved && !placed && m_order.AreHomesFilled())
        SayOnLine(m_app.GetString(kChangedRoundRemark).AsView());
    else if (moved)
        HushLine();
    if (placed)
        StartCircles();
}

void CMiniGameFifteen::StartCircles()
{
    constexpr float kClear = CFifteenCirclePart::kSpinClearOfMark;
    for (CFifteenCirclePart& part : m_parts)
        part.StartSpin(m_field.Center(), kClear + CRandom::Instance().NextUnit() * (kTwoPi - 2 * kClear));
    m_phase = Phase::Circles;
    // The tiles' words are spent, and two lines could not hold both halves: the rings' rules come up with the rings.
    SetLineText(m_app.GetString(kRingsLine).AsView());
}

void CMiniGameFifteen::UpdateCircles(double step)
{
    const CVector2 cursor = GetCursorPos();
    if (m_selected && IsButtonDown())
        m_selected->DragTo(cursor);
    else if (m_selected)
        ReleasePart();

    // Taken at once, even as it spins, and judged before this step grows the dial: the press was aimed at the picture
    // of the last frame, however long that frame lasted. From then on the dial holds still in size while the ring is in
    // hand, so that the ring under the pointer stays under it.
    if (WasClicked() && !m_selected)
        if (const auto hit = std::ranges::find_if(
                m_parts, [&](const CFifteenCirclePart& part) { return !part.IsFixed() && part.HitTest(cursor); });
            hit != m_parts.end())
        {
            m_selected = &*hit;
            hit->DragTo(cursor);
        }
    for (CFifteenCirclePart& part : m_parts)
        part.Update(m_timeline, step, !m_selected);
}

void CMiniGameFifteen::ReleasePart()
{
    CFifteenCirclePart& released = *std::exchange(m_selected, nullptr);
    const bool holds = released.IsInReachOfHome();
    const bool nearMiss = released.IsJustOffHome();
    // Before the joins: a ring let go unturned near its mark goes on clear of it, and joins nothing on its way there.
    released.EndDrag();
    // Let go a little off its mark, a ring would look held there, and the player would wait for it to lock. Before the
    // joins too: a ring that this let-go joins was not turned with it, and missed nothing. The red is over in a moment,
    // and then the ring looks like the held ones beside it: the line keeps saying why it is loose.
    if (nearMiss)
    {
        released.ShowMiss();
        SayOnLine(m_app.GetString(kOffMarkRemark).AsView());
        m_saidOffMark = &released;
    }
    for (size_t index = 1; index < m_parts.size(); ++index)
    {
        CFifteenCirclePart& inner = m_parts[index];
        CFifteenCirclePart& outer = m_parts[index - 1];
        // A ring let go while the others still spin is not joined to one that only passes it.
        if (!inner.IsTurnedBySpin() && !outer.IsTurnedBySpin() && inner.IsAlignedWith(outer.GetAngle()))
        {
            inner.Link(outer);
            outer.Link(inner);
        }
    }

    if (!holds)
        return;
    released.SetAngle(0);
    released.Fix();
    PlayFX(kRingFixedSound);
    // Held now, by itself or with the ring it is joined to, it is no longer loose, whatever the line still says.
    if (m_saidOffMark && m_saidOffMark->IsFixed())
    {
        m_saidOffMark = nullptr;
        HushLine();
    }
    if (!std::ranges::all_of(m_parts, &CFifteenCirclePart::IsFixed))
        return;
    // Praised as it is solved, like every other game, so the rings withdraw from the prize under the caption, and the
    // frame's buttons are spent at once instead of offering to close or skip a solved puzzle while they go.
    m_phase = Phase::FinalAnimation;
    Complete();
}

void CMiniGameFifteen::UpdateFinalAnimation(double step)
{
    if (!std::exchange(m_finalStarted, true))
    {
        PlayFX("temple_moving");
        m_shrinkTween = MakeTween(m_timeline, 1, 0.5f, 0, kShrinkTime, 0, 1);
        m_slideTween = MakeTween(m_timeline, 0, 1, kShrinkTime, kSlideTime, 0, 1);
    }
    for (CFifteenCirclePart& part : m_parts)
        part.Update(m_timeline, step, true);
    if (!m_slideTween)
        return;

    for (CFifteenCirclePart& part : m_parts)
        part.Withdraw(ClampUnit(static_cast<float>(m_shrinkTween->GetProgress())),
                      m_slideTween->GetValue() * kSlideDistance);
    if (m_slideTween->IsFinished())
    {
        m_shrinkTween.Reset();
        m_slideTween.Reset();
    }
}

void CMiniGameFifteen::Draw()
{
    DrawClippedLayer("bg");

    Graphics::CDrawList list(GetGraphics());
    // A cell of another kind, or without pictures, slides unseen.
    for (int index = 0; const CFifteenCell& cell : m_cells)
    {
        const bool refused = m_phase == Phase::Sliding && m_refusedCell == index && m_refusal.IsShowing();
        if ((!m_order.HasHome(index++) || m_phase == Phase::Sliding) && cell.object->IsSprite() &&
            cell.object->AsSpriteObject().GetDrawParams())
            list.DrawCenteredAtFColoredSmooth(*cell.object->AsSpriteObject().GetDrawParams(), cell.center,
                                              refused ? m_refusal.GetTint() : kPackedWhite);
    }
    list.Flush(false);
    if (m_phase == Phase::Sliding)
        return;

    for (size_t index = 0; index < m_parts.size(); ++index)
    {
        if (index == 1)
            m_placeFile->DrawLayer(*m_prize);
        m_parts[index].Draw(list);
    }
}
