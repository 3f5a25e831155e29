#include "game/minigames/puzzle.h"

#include "engine/core/exception.h"
#include "engine/geometry/angle.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"

using namespace Engine;

namespace
{

/// Radians.
constexpr float kSmallestTurn = 0.0001f;
/// Pixels: a line must start closer than this to a slot.
constexpr int kSnapDistance = 15;
/// How strongly the line in the hand is lit over itself, so that a pick-up shows before the pointer moves.
constexpr uint8_t kHeldGlowAlpha = 150;
/// How strongly a line put where it belongs is lit over itself at the height of its flash, from 0 to 1.
constexpr float kHomeGlow = 0.5f;
/// The light that stays on a line at home once its flash has faded, over itself and on its outline, in the fit's green:
/// a look at the board, however late, tells the lines done from those still to move.
constexpr float kKeptGlow = 0.15f;
constexpr float kKeptOutline = 0.7f;

} // namespace

CMiniGamePuzzle::CPuzzleLine::CPuzzleLine(CPlaceObjectNode& node)
    : PieceBox(node), object(&node), turned(std::abs(node.GetTransform().angle) > kSmallestTurn)
{
}

void CMiniGamePuzzle::Start()
{
    MiniGameBase::Start();
    const PlaceChecks place = Checked();
    place.Layer("objects_win");
    // Without a first line the board is empty, and only the frame's buttons can end the game.
    for (int number = 1; place.Layer("objects_start").FindObject(FormatString("line%d", number)); ++number)
    {
        const CString name = FormatString("line%d", number);
        m_lines.emplace_back(place.Object("objects_start", name).AsSpriteObject());
        m_slots.emplace_back(place.Object("objects_win", name));
        place.Object("anim", FormatString("button%d", number));
    }
    m_stroke = &place.Object("anim", "stroke").AsSpriteObject();
    m_clip = place.Rect("bg", "clip");
    LayOutSlots();
    SnapLines();
    m_app.RunLoadingJob(false);
}

void CMiniGamePuzzle::Unload()
{
    MiniGameBase::Unload();
    m_drag.Drop();
    m_lines.clear();
    m_slots.clear();
}

void CMiniGamePuzzle::LayOutSlots()
{
    for (size_t index = 1; index < m_slots.size(); ++index)
        m_slots[index].center = m_slots[index - 1].center + CPoint(m_slots[index - 1].size.x, 0);
    m_picture.Clear();
    for (const CPuzzleLine& slot : m_slots)
        m_picture.Include(slot.Rect());
}

void CMiniGamePuzzle::SnapLines()
{
    for (CPuzzleLine& line : m_lines)
    {
        const auto slot = std::ranges::find_if(
            m_slots, [&](const CPuzzleLine& each) { return std::abs(each.center.x - line.center.x) < kSnapDistance; });
        if (slot == m_slots.end())
            throw CException("Аккуратнее расположите части пазла по оси Ох в Place!");
        line.center = slot->center;
    }
}

void CMiniGamePuzzle::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    for (CPuzzleLine& line : m_lines)
        line.answer.Step(m_timeline, dt);
    if (IsInputBlocked() || !m_app.IsLastStep() || IsCompleted() || !WasClicked())
        return;
    if (!m_drag.IsHolding())
        return PickLine(GetCursorPixel());

    PlayFX("octopus");
    DropLine();
    if (IsSolved())
        Complete();
}

void CMiniGamePuzzle::PickLine(CPoint cursor)
{
    const auto line = std::ranges::find_if(m_lines, [&](const CPuzzleLine& each) { return each.Contains(cursor); });
    if (line == m_lines.end())
        return;
    m_drag.Grab(static_cast<int>(line - m_lines.begin()), line->center, cursor);
    PlayFX("octopus");
}

// Past the row of slots, which is the whole picture, a held line would hang over the frame's gilt and the line band;
// one as tall as the row only slides sideways. It is put down where it is drawn.
CPoint CMiniGamePuzzle::GetHeldCenter() const
{
    const CPuzzleLine& held = m_lines.at(m_drag.GetIndex());
    return held.KeptInside(m_picture, m_drag.GetPosition(GetCursorPixel()));
}

CRect CMiniGamePuzzle::GetHeldRect() const
{
    return m_lines.at(m_drag.GetIndex()).RectAt(GetHeldCenter());
}

void CMiniGamePuzzle::DropLine()
{
    const int heldIndex = m_drag.GetIndex();
    CPuzzleLine& held = m_lines[heldIndex];
    const CRect dropped = GetHeldRect();
    m_drag.Drop();

    const auto other = std::ranges::find_if(m_lines, [&](const CPuzzleLine& each) {
        return &each != &held && dropped.Intersects(each.Rect()) && dropped.left < each.center.x &&
               each.center.x < dropped.right;
    });
    if (other == m_lines.end())
        return;
    // A slat put where it belongs lights up, and one taken from there flushes red, so that an exchange shows at once
    // whether it brought the picture nearer; one that does neither is only a step on the way.
    const int otherIndex = static_cast<int>(other - m_lines.begin());
    const bool wereHome[] = {IsAtHome(heldIndex), IsAtHome(otherIndex)};
    std::swap(held.center, other->center);
    for (int side = 0; const int index : {heldIndex, otherIndex})
        m_lines[index].answer.Show(AnswerToMove(wereHome[side++], IsAtHome(index)));
}

bool CMiniGamePuzzle::IsAtHome(int index) const
{
    const CPuzzleLine& line = m_lines.at(index);
    const CPuzzleLine& slot = m_slots.at(index);
    return std::abs(slot.center.x - line.center.x) <= line.size.x / 3 && line.turned == slot.turned;
}

bool CMiniGamePuzzle::IsSolved() const
{
    for (int index = 0; index < std::ssize(m_lines); ++index)
        if (!IsAtHome(index))
            return false;
    return true;
}

void CMiniGamePuzzle::Draw()
{
    {
        Graphics::CDrawList list = MakeStrictlyClippedList(GetGraphics(), m_clip);
        m_placeFile->DrawLayerObjects(list, m_placeFile->GetLayer("bg"));
    }
    const CPoint cursor = GetCursorPixel();
    for (int index = 0; index < std::ssize(m_lines); ++index)
    {
        const CPuzzleLine& line = m_lines[index];
        if (m_drag.IsHolding(index))
            continue;
        const bool underPointer = line.Contains(cursor) && !m_drag.IsHolding() && !IsCompleted();
        const MissFlush& miss = line.answer.GetMiss();
        DrawLine(line, *line.object, line.center, miss.GetTint());
        // The night's slats are too dark for the tint alone to read as red: their outline flushes with them.
        if (miss.IsShowing())
        {
            DrawLine(line, *line.object, line.center, miss.GetGlow(), true);
            if (!underPointer)
                DrawLine(line, *m_stroke, line.center, WithAlpha(miss.GetTint(), ChannelToByte(miss.GetLevel())));
        }
        // The solved picture is left whole, without the seams that the outlines would draw through it.
        if (IsAtHome(index) && !IsCompleted())
        {
            DrawLine(line, *line.object, line.center, WithAlpha(kFitGreen, ChannelToByte(kKeptGlow)), true);
            DrawLine(line, *m_stroke, line.center, WithAlpha(kFitGreen, ChannelToByte(kKeptOutline)));
        }
        if (const float flash = line.answer.GetLight().GetLevel(); flash > 0)
        {
            DrawLine(line, *line.object, line.center, WithAlpha(kPackedWhite, ChannelToByte(flash * kHomeGlow)), true);
            DrawLine(line, *m_stroke, line.center, WithAlpha(kPackedWhite, ChannelToByte(flash)));
        }
        if (underPointer)
            DrawLine(line, *m_stroke, line.center, miss.GetTint());
    }
    if (m_drag.IsHolding())
    {
        // Lifted, a line is brightened and keeps the outline, so that the click reads as taken before the pointer
        // moves: the outline alone is what the line under the pointer showed already.
        const CPuzzleLine& held = m_lines[m_drag.GetIndex()];
        DrawLine(held, *held.object, GetHeldCenter());
        DrawLine(held, *held.object, GetHeldCenter(), WithAlpha(kPackedWhite, kHeldGlowAlpha), true);
        DrawLine(held, *m_stroke, GetHeldCenter());
    }
}

void CMiniGamePuzzle::DrawLine(const CPuzzleLine& line, CPlaceObjectNode& picture, CPoint center, uint32_t color,
                               bool glow) const
{
    // A sprite without a picture draws nothing.
    const Graphics::CDrawParams* sprite = picture.AsSpriteObject().GetDrawParams();
    if (!sprite)
        return;
    Graphics::CDrawList list = MakeStrictlyClippedList(GetGraphics(), m_clip);
    const float angle = line.turned ? Geometry::kPi : 0;
    list.Draw(
        sprite->At(center.ToVector2())
            .Centered()
            .Rotated(angle)
            .Colored(color)
            .WithFlags(Graphics::DrawFlag::Smooth | (glow ? Graphics::DrawFlag::AddAlpha : Graphics::DrawFlag::None)));
    list.Flush();
}
