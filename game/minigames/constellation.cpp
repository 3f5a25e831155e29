#include "game/minigames/constellation.h"

#include "engine/core/exception.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/spr_file_manager.h"
#include "game/minigames/mini_game_menu_dlg.h"
#include "game/minigames/place_checks.h"
#include "particles/glim_file.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

constexpr float kStrokeHalfWidth = 10;
/// Two vertices for each end of a segment have to fit the render queue's buffer.
constexpr int32_t kMostStrokeSegments = RenderQueue::kVertexCapacity / 2 - 1;
/// The stroke stops just short of its end, where the tangent may vanish.
constexpr float kStrokeEnd = 0.999f;
/// Seconds.
constexpr float kEffectFinishDelay = 3;

} // namespace

void CMiniGameConstellation::Start()
{
    MiniGameBase::Start();
    m_effects = LoadChapterGlimFile("constellation");
    m_effects->SetFinishDelay(kEffectFinishDelay);
    m_strokeSegments = GetIntParam("render_segments", 1, kMostStrokeSegments);
    m_reach = GetFloatParam("min_dist");
    const Engine::CVector2 workspace = Checked().Object("Workspace", "workspacerect").GetBounds().Size();
    const CPlaceLayerNode* background = m_placeFile->FindLayer("bg");
    const CPlaceObjectNode* sky = background ? background->FindObject("clip") : nullptr;
    m_freeEndBounds = sky ? sky->GetPixelRect().ToRectF() : CRectF(0, 0, workspace.x, workspace.y);

    // A flipped object has a negative height, which turns the stroke's edges over and is drawn as it is.
    const CPoint shape = Checked().ObjectAt("Shapes", 0).GetObject().GetScreenSize();
    Checked().Require(shape.y != 0, "the first object of 'Shapes' has no height");
    m_strokeAspect = static_cast<float>(int64_t{shape.x} / shape.y);

    LoadLineSprite();
    LoadFigures();

    m_countPlate.Load(GetMenuDialog(), m_fontSmall.Get(), m_app.GetString("MINIGAME_CONSTELLATION_COUNTER"),
                      static_cast<int>(m_figures.size()));
    ShowDoneCount();
    m_app.RunLoadingJob(false);
}

void CMiniGameConstellation::LoadLineSprite()
{
    m_line = &m_spriteHolder->LoadSprites("spr/chapter3/minigame-constellation.spr")->FindAnimSprite("line");
    if (!m_line->wholeFrames || !m_line->FindPart(0))
        throw CException("Sprite '%s' doesn't have plain bitmaps", m_line->name);
}

void CMiniGameConstellation::LoadFigures()
{
    for (const CPlaceObjectNode& object : Checked().Layer("Stars", 1).GetObjects())
    {
        // A figure starts at its first star, so it needs one; a single star completes it at once.
        m_figures.emplace_back(Checked().Curve(object, 1));
    }
    Checked().Layer("ShapesSpr", static_cast<int>(m_figures.size()));
    Checked().Layer("Border");
}

void CMiniGameConstellation::Unload()
{
    MiniGameBase::Unload();
    m_effects->ClearEmitters();
    m_figures.clear();
}

void CMiniGameConstellation::ShowDoneCount() const
{
    m_countPlate.Show(m_current + (GetFigure().IsDone() ? 1 : 0));
}

void CMiniGameConstellation::Step(double time, double dt)
{
    MiniGameBase::Step(time, dt);
    if (IsInputBlocked())
        return;

    if (GetFigure().GetReachedCount() == 0)
        ReachFor(GetFigure().GetFirstStar());
    const CVector2 cursor = GetCursorPos();
    if (m_waitingPointer && (cursor != *m_waitingPointer || WasClicked() || WasReleased()))
        m_waitingPointer.reset();
    if (m_app.IsLastStep() && WasReleased() && !GetFigure().IsDone())
        ReachFor(cursor);
    if (GetFigure().IsFinished() && m_app.IsLastStep())
        GoToNextFigure();

    m_figures[m_current].MoveFreeEnd({std::clamp(cursor.x, m_freeEndBounds.left, m_freeEndBounds.right),
                                      std::clamp(cursor.y, m_freeEndBounds.top, m_freeEndBounds.bottom)});
    // Once won, the last figure stays lit until the frame has closed, rather than leave an empty sky behind the win.
    const bool keptLit = IsCompleted() && GetFigure().GetHighlight() == 1;
    if (!keptLit && m_figures[m_current].Update(m_timeline))
        StopStarEffects();
}

void CMiniGameConstellation::ReachFor(CVector2 point)
{
    const std::optional<CVector2> star = m_figures[m_current].TryAddPoint(point, m_reach);
    if (!star)
    {
        SpawnEffect(*m_effects, "wrong", point);
        return;
    }
    m_starEffects.push_back(&SpawnEffect(*m_effects, "star", *star));
    if (GetFigure().GetReachedCount() > 1)
        PlayFX("hall_star");
    if (!GetFigure().IsDone())
        return;
    ShowDoneCount();
    // The win is said as the last figure closes, as every frame says it; its glow plays on under the caption.
    if (IsLastFigure())
        Complete();
}

void CMiniGameConstellation::GoToNextFigure()
{
    if (IsLastFigure())
        return;
    ++m_current;
    // What was pressed while the last figure glowed was not meant for the next chart, nor a star taken as it is let go.
    BeginNewBoard();
    m_waitingPointer = GetCursorPos();
    ReachFor(GetFigure().GetFirstStar());
}

void CMiniGameConstellation::StopStarEffects()
{
    for (const Particles::GlimEmitterRef& effect : std::exchange(m_starEffects, {}))
        effect->emit = false;
}

void CMiniGameConstellation::Draw()
{
    DrawClippedLayer("bg");
    const PlaceNodeList pictures = m_placeFile->GetLayer("Stars").GetObjects();
    for (int index = 0; index < std::ssize(m_figures); ++index)
    {
        const CConstellationFigure& figure = m_figures[index];
        if (figure.IsDone() && pictures[index].IsSprite())
            pictures[index].DrawDirect(0, 0, true, figure.GetHighlight());
        if (index != m_current || !m_waitingPointer)
            DrawStroke(figure.GetPath(), figure.GetPathAlpha());
    }
    m_effects->DrawEmitters();
    DrawModel();
    m_placeFile->DrawLayer(m_placeFile->GetLayer("Border"));
}

void CMiniGameConstellation::DrawModel() const
{
    m_placeFile->GetLayer("ShapesSpr").GetObjects()[m_current].DrawDirect(0, 0, true, 1);
}

void CMiniGameConstellation::DrawStroke(const CSpline& path, float alpha) const
{
    if (alpha == 0 || path.GetPointCount() < 2)
        return;
    CGraphics& graphics = GetGraphics();
    const SprSDK::CSpritePart& part = *m_line->FindPart(0);
    const SprSDK::UVRect uv = part.GetUVRect();
    const uint32_t color = VertexColorizer(graphics)(PackedWhiteWithAlpha(alpha));

    std::vector<QuadVertex> strip;
    strip.reserve(2 * (m_strokeSegments + 1));
    for (int32_t sample = 0; sample <= m_strokeSegments; ++sample)
    {
        const float distance = static_cast<float>(sample) * (kStrokeEnd / static_cast<float>(m_strokeSegments));
        const Geometry::CSplineLocation at = path.LocateDistance(distance);
        const CVector2 tangent = path.GetSegmentTangent(at).XY().Normalized();
        const CVector2 side = CVector2(-tangent.y, m_strokeAspect * tangent.x) * kStrokeHalfWidth;
        const CVector2 middle = path.GetSegmentPoint(at).XY();
        const CVector2 left = m_localTransform.TransformPoint(middle - side);
        const CVector2 right = m_localTransform.TransformPoint(middle + side);
        strip.push_back({left.x, left.y, 0, color, uv.left, uv.top});
        strip.push_back({right.x, right.y, 0, color, uv.right, uv.bottom});
    }

    CDrawList(graphics).FlushIfAny();
    graphics.ApplyItemFlags(DrawFlag::SmoothBlend);
    graphics.GetRenderQueue().DrawTexturedStrip(strip, SprFile::CImage::Of(part).texture);
    graphics.RestorePointFilter(DrawFlag::SmoothBlend);
}
