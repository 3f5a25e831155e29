#include "game/minigames/mirror.h"

#include "engine/controls/base_control.h"
#include "engine/core/format.h"
#include "engine/core/timer.h"
#include "engine/geometry/random.h"
#include "engine/graphics/graphics.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/piece_drawing.h"
#include "game/minigames/place_checks.h"
#include "particles/glim_file.h"

#include <algorithm>

using namespace Engine;

namespace
{

constexpr float kSlideTime = 1;
/// Seconds. A hand that sees the green and clicks drifts on a few pixels in the time that it takes to press, and the
/// pointer can reach the press's place in a frame of its own, too short to see; the click that answers the green fits.
constexpr double kGreenGrace = 0.3;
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
    for (const CMirrorPiece& piece : m_pieces)
    {
        const CPoint home = piece.GetHome();
        const CPoint end = home + piece.GetSize();
        m_mirrorFace.Include({home.x, home.y, end.x, end.y});
    }
    m_goalText = GetLineText();
    m_won = m_pieces.empty();
    m_countPlate.Load(GetMenuDialog(), m_fontSmall.Get(), m_app.GetString("MINIGAME_MIRROR_COUNTER"),
                      static_cast<int>(m_pieces.size()));
    m_countPlate.Show(0);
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
    if (IsCompleted() || (!IsInputBlocked() && !DragStep(time, dt)))
    {
        // A skip pressed with a shard in the hand sends that one home too, as it does the loose ones.
        if (m_drag.IsHolding())
            m_pieces[m_drag.GetIndex()].LetGo();
        m_drag.Drop();
        CallOutLooseShards(false);
        Complete();
        SlideHome(dt);
    }
    if (!IsInputBlocked())
        ShowControlsCursor();
}

bool CMiniGameMirror::DragStep(double time, double step)
{
    if (std::ranges::all_of(m_pieces, &CMirrorPiece::IsPlaced))
        return false;
    if (!m_drag.IsHolding())
    {
        Hover(GetCursorPixel());
    }
    else
    {
        // Until this step's move the shard lies where the last frame showed it, however long ago that was; a green
        // mark there, or in a frame a moment before, is a promise that the click keeps.
        const bool shownFitting =
            m_pieces[m_drag.GetIndex()].IsInReach() || (m_greenAt && time - *m_greenAt <= kGreenGrace);
        // And its own mark amber there says that the click tries the shard in its own place.
        const bool shownWarm = m_pieces[m_drag.GetIndex()].GetWarmth() > 0;
        // The pointer can reach the place of the click in the frame of the click itself, as when a long frame takes
        // in both; the shard follows it there before it goes down.
        Carry(GetCursorPixel());
        if (IsButtonDown())
            m_drag.Follow(GetCursorPixel());
        // The right button puts it down as the left does, where it is: a player who presses it to be rid of the shard
        // sees it go down at once, snapping in or lying loose, and the frame's line says that either button will do.
        const bool rightClick = WasPressed(MouseButton::Right);
        if (WasClicked() || rightClick || (WasReleased() && m_drag.IsDragEndedAt(GetCursorPixel())))
            PutDown(shownFitting, shownWarm);
        else
        {
            const CMirrorPiece& held = m_pieces[m_drag.GetIndex()];
            if (held.IsInReach())
                m_greenAt = time;
            // Where its own mark warms, a word on a drop elsewhere no longer answers what the player sees.
            if (held.GetWarmth() > 0 || held.IsInReach())
                HushLine();
        }
    }
    if (m_drag.IsHolding())
        NoteNearestMark();
    CallOutLooseShards(true);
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
    m_greenAt.reset();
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

// Some neighbouring shards are near mirror images of each other, and one laid on its twin's mark lies within the warm
// distance of its own: wherever the player tried it there, the amber would say that it was near, and it never turns
// green. So farther out than a near miss the shard in the hand warms its own mark only while no other loose shard's
// mark is nearer.
void CMiniGameMirror::NoteNearestMark()
{
    CMirrorPiece& held = m_pieces[m_drag.GetIndex()];
    const auto middle = [](CPoint corner, const CMirrorPiece& piece) {
        return corner.ToVector2() + piece.GetSize().ToVector2() * 0.5f;
    };
    const CVector2 at = middle(held.position, held);
    const float own = (at - middle(held.GetHome(), held)).Length();
    held.NearAnothersMark(std::ranges::any_of(m_pieces, [&](const CMirrorPiece& other) {
        return &other != &held && !other.IsPlaced() && (at - middle(other.GetHome(), other)).Length() < own;
    }));
}

void CMiniGameMirror::PutDown(bool shownFitting, bool shownWarm)
{
    CMirrorPiece& piece = m_pieces[m_drag.GetIndex()];
    // Where the click's own frame carried it counts too, as for the green, with the marks nearest it there: a shard
    // that the frame carried near its own mark is let go there without a word on a wrong place.
    NoteNearestMark();
    const bool warm = shownWarm || piece.GetWarmth() > 0;
    m_drag.Drop();
    if (!piece.Drop(shownFitting))
    {
        PlayFX("minigame_mirror_miss");
        // The picture tells which outline is a shard's own, and one laid in the glass where its own mark showed no
        // amber was tried on another's: the line says where the picture's parts go. One set aside on the velvet was
        // no try, and one let go where its own mark was amber, or where the click's frame carried it that near, was
        // tried in its own place. The line answers the latest drop alone, so that no word on an earlier one stands over
        // this.
        if (!warm && LiesInTheMirror(piece))
            SayOnLine(m_app.GetString("MINIGAME_MIRROR_WRONG_PLACE").AsView());
        else
            HushLine();
        return;
    }
    HushLine();
    if (m_insertEffect)
        SpawnEffect(*m_effects, "peace_insert", piece.GetObject().GetPixelRect().ToRectF().Center());
    PlayFX("chapter1_location4_mirror_parts");
    m_countPlate.Show(static_cast<int>(std::ranges::count_if(m_pieces, &CMirrorPiece::IsPlaced)));
}

// A shard laid a little off its mark, among the fitted ones, can pass for fitted; once the player has laid them all,
// the frame says how many are loose in place of its rule, until one is lifted.
void CMiniGameMirror::CallOutLooseShards(bool allowed)
{
    const int loose = static_cast<int>(std::ranges::count_if(m_pieces, std::not_fn(&CMirrorPiece::IsPlaced)));
    const bool callingOut =
        allowed && loose > 0 && !m_drag.IsHolding() &&
        std::ranges::all_of(m_pieces, [this](const CMirrorPiece& piece) { return LiesInTheMirror(piece); });
    for (CMirrorPiece& piece : m_pieces)
        piece.CallOut(callingOut);
    const int calledOut = callingOut ? loose : 0;
    if (std::exchange(m_calledOut, calledOut) == calledOut)
        return;
    if (!callingOut)
        return SetLineText(m_goalText.AsView());
    // The count of the loose ones says more than where the last of them goes.
    HushLine();
    SetLineText(calledOut == 1
                    ? m_app.GetString("MINIGAME_MIRROR_ONE_LOOSE").AsView()
                    : FillText(m_app.GetString("MINIGAME_MIRROR_SOME_LOOSE").AsView(), {calledOut}).AsView());
}

// The glass is the oval that the marks fill; the corners of the rectangle round them lie on the velvet.
bool CMiniGameMirror::LiesInTheMirror(const CMirrorPiece& piece) const
{
    if (piece.IsPlaced())
        return true;
    const CRectF glass = m_mirrorFace.ToRectF();
    const CVector2 middle = (piece.position + piece.GetSize() / 2).ToVector2();
    const CVector2 centre = glass.Center();
    const CVector2 radii = glass.Size() * 0.5f;
    const float x = (middle.x - centre.x) / radii.x;
    const float y = (middle.y - centre.y) / radii.y;
    return x * x + y * y <= 1;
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
