#pragma once

#include "engine/geometry/polygon.h"
#include "game/puzzles/gesture_recognizer.h"
#include "particles/glim_file.h"

#include <optional>

class CPlaceFile;
class IGameServices;

/// A slate on which a stroke of chalk stays, on the application's screen target, until the button is let go; then it is
/// recognised and wiped. The place file's layer "DrawField" holds two outlines: where the chalk marks, and what shows
/// of the canvas. "SymbolsSplines" holds a group of curves for each symbol, and "bg" of "bg" is the clean slate.
class CDrawingBoard
{
public:
    struct Input
    {
        bool pressed = false;
        bool held = false;
        /// In the place's coordinates.
        Engine::CVector2 cursor;
    };

    /// All three must outlive the board. Throws Engine::CException for a missing tuning value or a faulty place file.
    CDrawingBoard(IGameServices& app, CPlaceFile& place, Particles::CGlimFile& particles);
    CDrawingBoard(const CDrawingBoard&) = delete;
    ~CDrawingBoard();

    /// In the step that ends a stroke, gives what CGestureRecognizer makes of it. `time` is on the particles' clock,
    /// which the board's own chalk follows a step at a time, so that it lies where the stroke went.
    std::optional<int32_t> Step(const Input& input, int32_t requestedSymbol, double time, double step);
    /// The last step drew within the field.
    bool IsCursorInField() const { return m_cursorInField; }
    void Draw(float alpha);

private:
    enum class State
    {
        Idle,
        Drawing,
        Finished,
    };

    void LoadSymbols();
    void BeginStroke(double time);
    /// Returns the points that the stroke has gained, the last one where the cursor is; with none, the cursor alone.
    CGestureRecognizer::Points ContinueStroke(const Engine::CVector2& point);
    /// Lays chalk at each point within the field as one step would at a pointer that stood there.
    void Chalk(const CGestureRecognizer::Points& passed, double time, double step);
    int32_t FinishStroke(int32_t requestedSymbol);

    void PaintCanvas();
    void DrawChalk(const Engine::CMatrix23& transform, float alpha) const;
    void ShowCanvas(float alpha) const;

    IGameServices& m_app;
    CPlaceFile& m_place;
    Particles::CGlimFile& m_particles;
    CGestureRecognizer m_recognizer;
    Engine::CRectF m_field;
    Engine::CPolygon m_drawingArea;
    std::vector<Engine::CVector2> m_canvasRim;

    State m_state = State::Idle;
    CGestureRecognizer::Points m_stroke;
    /// The smear and the chalk over it, moved by the board and not by their file; empty between strokes.
    std::vector<Particles::GlimEmitterRef> m_emitters;
    bool m_cursorInField = false;
    bool m_wipeCanvas = true;
};
