#include "game/minigames/mirror.h"

#include "engine/core/format.h"
#include "engine/core/timer.h"
#include "engine/geometry/random.h"
#include "engine/graphics/graphics.h"
#include "engine/input/mouse.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"
#include "particles/glim_file.h"

using namespace Engine;

namespace
{

constexpr float kSlideTime = 1;
constexpr double kMillisecondsPerSecond = 1000;

} // namespace

CMiniGameMirror::CMiniGameMirror(IGameServices* app) : MiniGameBase(app) {}

CMiniGameMirror::~CMiniGameMirror() = default;

void CMiniGameMirror::Start()
{
    MiniGameBase::Start();
    const CSettings& tuning = m_app.GetTuning();
    m_insertEffect =
        tuning.GetInt(FormatString("place_chapter%d_minigame_mirror_glim", m_start.chapterNumber + 1)) != 0;
    m_glowAmplitude = tuning.GetFloat("minigame_mirror_insert_hightlight_amp");
    m_effects = LoadChapterGlimFile("mirror");

    const PlaceChecks place = Checked();
    m_background = &place.Layer("background");
    m_backgroundClip = place.Rect("background", "clip");
    m_pieceClip = place.Object("background", "bg").GetPixelRect();
    m_board = place.Object("background", "rect").GetPixelRect();

    const PlaceNodeList strokes = place.Layer("stroke").GetObjects();
    for (int index = 0; CPlaceObjectNode & object : place.Layer("pieces").GetObjects())
    {
        m_pieces.emplace_back(object, index < strokes.GetCount() ? &strokes[index] : nullptr);
        ++index;
    }
    Scatter(place.Points(place.Object("masks", "mirror"), static_cast<int>(m_pieces.size())));
    m_won = m_pieces.empty();
    m_app.RunLoadingJob(false);
}

void CMiniGameMirror::Scatter(const std::vector<CVector2>& places)
{
    CRandom random(FloatToInt<uint32_t>(CTimer::Instance().NowSeconds() * kMillisecondsPerSecond));
    std::vector<bool> used(m_pieces.size());
    for (CMirrorPiece& piece : m_pieces)
    {
        size_t place = 0;
        do
            place = random.Next() % used.size();
        while (used[place]);
        used[place] = true;

        // A shard wider or taller than the board starts against its top left edge.
        const CPoint half = piece.GetSize() / 2;
        const CPoint low = m_board.TopLeft() + half;
        const CPoint high = m_board.BottomRight() - half;
        const CPoint wanted = CPoint::FromVector2(places[place]);
        const CPoint center(std::max(low.x, std::min(wanted.x, high.x)), std::max(low.y, std::min(wanted.y, high.y)));
        piece.position = center - piece.GetObject().GetObject().GetScreenSize() / 2;
    }
}

void CMiniGameMirror::Unload()
{
    MiniGameBase::Unload();
    if (m_effects)
        m_effects->ClearEmitters();
    m_pieces.clear();
    m_drag.Drop();
}

void CMiniGameMirror::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    if (!m_app.IsLastStep())
        return;
    // A skip leaves the frame's buttons disabled until the frame closes. The player's moves wait while they are, but
    // the shards still go home under the skip's caption.
    if (IsCompleted() || (!IsInputBlocked() && !DragStep(dt)))
    {
        Complete();
        SlideHome(dt);
    }
    if (!IsInputBlocked())
        ShowControlsCursor();
}

bool CMiniGameMirror::DragStep(double step)
{
    if (std::ranges::all_of(m_pieces, &CMirrorPiece::IsPlaced))
        return false;
    if (!m_drag.IsHolding())
    {
        Hover(GetCursorPixel());
    }
    else
    {
        // The pointer can reach the place of the click in the frame of the click itself, as when a long frame takes
        // in both; the shard follows it there before it goes down.
        Carry(GetCursorPixel());
        // The right button puts it down as the left does, where it is: a player who presses it to be rid of the shard
        // sees it go down at once, snapping in or lying loose, and the frame's line says that either button will do.
        const bool rightClick = m_app.GetMouse().WasButtonPressed(MouseButton::Right);
        if (WasClicked() || rightClick || (WasReleased() && m_drag.IsDragEndedAt(GetCursorPixel())))
            PutDown();
    }
    StepPieces(step);
    return true;
}

std::optional<int> CMiniGameMirror::FindPieceAt(CPoint point) const
{
    for (int index = static_cast<int>(m_pieces.size()) - 1; index >= 0; --index)
        if (!m_pieces[index].IsPlaced() && m_pieces[index].HitTest(point))
            return index;
    return std::nullopt;
}

void CMiniGameMirror::Hover(CPoint cursor)
{
    ClearHighlights();
    const std::optional<int> hovered = FindPieceAt(cursor);
    if (!hovered)
        return;
    m_pieces[*hovered].highlighted = true;
    if (!WasClicked())
        return;
    BringToFront(*hovered);
    m_pieces.back().Lift();
    m_drag.Grab(static_cast<int>(m_pieces.size()) - 1, m_pieces.back().position, cursor);
    m_drag.NotePress(cursor);
}

void CMiniGameMirror::BringToFront(int piece)
{
    std::rotate(m_pieces.begin() + piece, m_pieces.begin() + piece + 1, m_pieces.end());
}

void CMiniGameMirror::Carry(CPoint cursor)
{
    CMirrorPiece& piece = m_pieces[m_drag.GetIndex()];
    piece.position =
        LimitPosition(m_drag.GetPosition(cursor), m_board.TopLeft(), m_board.BottomRight() - piece.GetSize());
}

void CMiniGameMirror::PutDown()
{
    CMirrorPiece& piece = m_pieces[m_drag.GetIndex()];
    m_drag.Drop();
    if (!piece.Drop())
    {
        PlayFX("minigame_mirror_miss");
        return;
    }
    if (m_insertEffect)
        SpawnEffect(*m_effects, "peace_insert", piece.GetObject().GetPixelRect().ToRectF().Center());
    PlayFX("chapter1_location4_mirror_parts");
}

void CMiniGameMirror::SlideHome(double step)
{
    m_endTimer += static_cast<float>(step);
    ClearHighlights();
    StepPieces(step);
    for (CMirrorPiece& piece : m_pieces)
        piece.GlideHome(m_endTimer / kSlideTime);
}

void CMiniGameMirror::ClearHighlights()
{
    for (CMirrorPiece& piece : m_pieces)
        piece.highlighted = false;
}

void CMiniGameMirror::StepPieces(double step)
{
    for (CMirrorPiece& piece : m_pieces)
        piece.Step(m_timeline, step);
}

void CMiniGameMirror::Draw()
{
    GetGraphics().gSwitch(Graphics::RenderSwitch::Blend, true);
    GetGraphics().gSetBlendFunc(Graphics::kAlphaBlend);
    DrawLayerInRect(*m_background, m_backgroundClip);
    m_effects->DrawEmitters();

    Graphics::CDrawList list = MakeClippedList(GetGraphics(), m_pieceClip);
    for (const bool placed : {true, false})
        for (int index = 0; index < std::ssize(m_pieces); ++index)
            if (m_pieces[index].IsPlaced() == placed)
                m_pieces[index].Draw(list, m_glowAmplitude, m_drag.IsHolding(index));
    for (const CMirrorPiece& piece : m_pieces)
        piece.DrawFlash();
}
