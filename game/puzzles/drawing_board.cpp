#include "game/puzzles/drawing_board.h"

#include "engine/core/exception.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_queue.h"
#include "engine/graphics/render_target.h"
#include "engine/reflection/settings.h"
#include "game/common/game_services.h"
#include "game/common/screen_drawing.h"
#include "sdk/place/place_file.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{

constexpr float kOutlineTolerance = 2.0f;
constexpr float kLeastPointSpacing = 6.0f;

CGestureRecognizer::Tuning ReadRecognizerTuning(const CSettings& tuning)
{
    CGestureRecognizer::Tuning passes{.divider = tuning.GetFloat("DrawingBoard_Gesture_Recognize_Divider")};
    for (size_t pass = 0; pass < passes.dividends.size(); ++pass)
        passes.dividends[pass] =
            tuning.GetFloat(FormatString("DrawingBoard_Gesture_Recognize_Pass%d_Dividend", pass + 1));
    return passes;
}

CSpline GetOutline(const CPlaceObjectNode& node)
{
    CSpline outline = node.GetWorldSpline();
    if (outline.GetPoints().empty())
        throw CException("Object '%s' in place file '%s' has no outline", node.GetName(),
                         node.GetPlaceFile().GetName());
    return outline;
}

std::vector<CVector2> GetControlPoints(const CPlaceObjectNode& node)
{
    const CSpline outline = GetOutline(node);
    std::vector<CVector2> points;
    for (const auto& point : outline.GetPoints())
        points.push_back(point.position.XY());
    return points;
}

/// Sends all drawing to a target for a scope, at one texel to the unit.
class ScopedTarget
{
public:
    ScopedTarget(CGraphics& graphics, CRenderTarget& target)
        : m_graphics(graphics), m_savedTarget(graphics.GetRenderTarget()),
          m_savedProjection(graphics.gGetProjectionMatrix()), m_wasCulling(graphics.IsCullingOffScreen())
    {
        graphics.SetRenderTarget(&target);
        graphics.gSetOrtho2D(static_cast<float>(target.GetWidth()), static_cast<float>(target.GetHeight()), -1, 1);
        graphics.SetCullingOffScreen(false);
    }
    ScopedTarget(const ScopedTarget&) = delete;
    ~ScopedTarget()
    {
        m_graphics.SetCullingOffScreen(m_wasCulling);
        m_graphics.SetRenderTarget(m_savedTarget);
        m_graphics.gSetProjectionMatrix(m_savedProjection);
    }

private:
    CGraphics& m_graphics;
    CRenderTarget* m_savedTarget;
    CMatrix44 m_savedProjection;
    bool m_wasCulling;
};

} // namespace

CDrawingBoard::CDrawingBoard(IGameServices& app, CPlaceFile& place, Particles::CGlimFile& particles)
    : m_app(app), m_place(place), m_particles(particles)
{
    m_recognizer.SetTuning(ReadRecognizerTuning(app.GetTuning()));
    const PlaceNodeList field = place.GetLayer("DrawField").GetObjects();
    if (field.GetCount() < 2)
        throw CException("Layer 'DrawField' in place file '%s' needs two objects", place.GetName());
    m_field = field[0].GetBounds();
    LoadSymbols();
    m_canvasRim = GetControlPoints(field[1]);
    m_drawingArea = GetOutline(field[0]).Flatten(kOutlineTolerance);
}

CDrawingBoard::~CDrawingBoard()
{
    for (const Particles::GlimEmitterRef& emitter : m_emitters)
        m_particles.RemoveEmitter(emitter.Get());
}

void CDrawingBoard::LoadSymbols()
{
    for (const CPlaceObjectNode& symbol : m_place.GetLayer("SymbolsSplines").GetObjects())
    {
        std::vector<CGestureRecognizer::Points> templates;
        for (const CPlaceObjectNode& curve : symbol.GetChildren())
            templates.push_back(GetControlPoints(curve));
        m_recognizer.AddSymbol(symbol.GetName(), templates);
    }
}

std::optional<int32_t> CDrawingBoard::Step(const Input& input, int32_t requestedSymbol, double time, double step)
{
    m_cursorInField = false;
    if (m_state == State::Finished)
        return FinishStroke(requestedSymbol);

    // The step of the press goes on to draw: the press point is the first of the stroke, and the first to be chalked.
    if (m_state == State::Idle && input.pressed)
        BeginStroke(time);
    if (m_state == State::Drawing && input.held)
        Chalk(ContinueStroke(input.cursor), time, step);
    else if (m_state == State::Drawing)
        m_state = State::Finished;
    return std::nullopt;
}

void CDrawingBoard::BeginStroke(double time)
{
    m_state = State::Drawing;
    m_wipeCanvas = true;
    m_particles.ClearEmitters();
    for (const char* name : {"drawing_bruise", "drawing"})
    {
        Particles::GlimEmitterRef emitter = m_particles.CreateEmitter(name, static_cast<float>(time));
        emitter->keptByOwner = true;
        m_emitters.push_back(std::move(emitter));
    }
}

CGestureRecognizer::Points CDrawingBoard::ContinueStroke(const CVector2& point)
{
    m_cursorInField = m_drawingArea.ContainsPoint(point);
    const size_t known = m_stroke.size();
    if (m_stroke.empty())
        m_stroke.push_back(point);
    // The hand went the straight way between two steps; a long frame leaves a long gap, which the stroke fills along
    // that way, so that a sign drawn on a slow machine is not too thin to be known.
    const CVector2 from = m_stroke.back();
    const float gap = (point - from).Length();
    if (gap > kLeastPointSpacing)
    {
        const int pieces = static_cast<int>(gap / kLeastPointSpacing);
        for (int piece = 1; piece <= pieces; ++piece)
            m_stroke.push_back(from + (point - from) * (static_cast<float>(piece) / static_cast<float>(pieces)));
    }
    if (m_stroke.size() == known)
        return {point};
    return {m_stroke.begin() + static_cast<std::ptrdiff_t>(known), m_stroke.end()};
}

void CDrawingBoard::Chalk(const CGestureRecognizer::Points& passed, double time, double step)
{
    // Where the pointer jumped, the chalk goes along the points that fill the gap, as it would had each step of a
    // slower hand seen one of them, and not just where the pointer came down.
    for (const Particles::GlimEmitterRef& emitter : m_emitters)
        emitter->Move(static_cast<float>(time) - emitter->startTime, static_cast<float>(step));
    for (const CVector2& point : passed)
    {
        // Outside the field the chalk stays where it last was, and goes on there.
        const bool inField = m_drawingArea.ContainsPoint(point);
        for (const Particles::GlimEmitterRef& emitter : m_emitters)
        {
            if (inField)
                emitter->SetPosition(point.x, point.y);
            emitter->Update(static_cast<float>(time) - emitter->startTime, static_cast<float>(step));
        }
    }
}

int32_t CDrawingBoard::FinishStroke(int32_t requestedSymbol)
{
    m_state = State::Idle;
    m_wipeCanvas = true;
    m_emitters.clear();
    m_particles.ClearEmitters();
    return m_recognizer.Recognize(std::exchange(m_stroke, {}), requestedSymbol);
}

void CDrawingBoard::Draw(float alpha)
{
    CGraphics& graphics = m_app.GetGraphics();
    // The software driver cannot show a target, so there a stroke lasts only as long as its particles do.
    if (graphics.IsSoftwareRenderer())
        return DrawChalk(graphics.GetTransform2D().matrix, alpha);

    PaintCanvas();
    ShowCanvas(alpha);
}

void CDrawingBoard::PaintCanvas()
{
    if (!m_wipeCanvas && m_emitters.empty())
        return;

    CGraphics& graphics = m_app.GetGraphics();
    const CMatrix23 toCanvas = CMatrix23::Translation(-m_field.TopLeft());
    const ScopedTarget canvas(graphics, m_app.GetScreenTarget());
    const ScopedTransform moved(graphics, toCanvas);
    const ScopedDrawAlpha opaque(graphics, 1);
    if (std::exchange(m_wipeCanvas, false))
    {
        graphics.gClear(ClearFlag::Color);
        CDrawList list(graphics);
        m_place.GetLayer("bg").GetObject("bg").Draw(list, 0, 0, true, 1);
        list.Flush();
    }
    // Blending into the canvas's alpha would make it clear wherever the chalk lies.
    graphics.gSetColorMask(true, true, true, false);
    DrawChalk(toCanvas, 1);
    graphics.gSetColorMask(true, true, true, true);
}

void CDrawingBoard::DrawChalk(const CMatrix23& transform, float alpha) const
{
    m_app.GetGraphics().EnableBlend();
    m_app.GetGraphics().SetAlphaBlendFunc();
    for (const Particles::GlimEmitterRef& emitter : m_emitters)
    {
        emitter->SetTint({1, 1, 1, alpha});
        emitter->GetEmitter().SetTransform(CMatrix34::FromMatrix23(transform));
        m_particles.DrawEmitter(emitter.Get());
    }
}

void CDrawingBoard::ShowCanvas(float alpha) const
{
    CGraphics& graphics = m_app.GetGraphics();
    CRenderTarget& canvas = m_app.GetScreenTarget();
    const uint32_t color = VertexColorizer(graphics)(PackedWhiteWithAlpha(alpha));

    std::vector<QuadVertex> fan;
    const auto add = [&](const CVector2& point) {
        const CVector2 onScreen = graphics.GetTransform2D().matrix.TransformPoint(point);
        const CVector2 texture = (point - m_field.TopLeft()) * (1.0f / static_cast<float>(canvas.GetTextureSize()));
        fan.push_back({onScreen.x, onScreen.y, 0, color, texture.x, texture.y});
    };
    add(m_field.Center());
    for (const CVector2& point : m_canvasRim)
        add(point);
    add(m_canvasRim.front());

    graphics.gSetRenderTargetTexture(0, &canvas);
    graphics.ApplyItemFlags(DrawFlag::SmoothBlend);
    graphics.GetRenderQueue().DrawTriangleFan(fan);
    graphics.RestorePointFilter(DrawFlag::SmoothBlend);
    graphics.gSetRenderTargetTexture(0, nullptr);
}
