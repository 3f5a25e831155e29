#pragma once

#include "game/minigames/constellation_figure.h"
#include "game/minigames/mini_game_base.h"

namespace Engine::Graphics::SprFile
{
class CAnimSprite;
}

/// Join the stars: the figures of the layer "Stars" are traced one after the other, each after its picture in the
/// layer "ShapesSpr". The first star of each is given. A plate on the frame counts the figures taken, from the moment
/// each is closed. A closed figure glows before the next one begins, whose picture then takes the last one's place at
/// once; the last figure is the win at once, and stays lit.
class CMiniGameConstellation final : public MiniGameBase
{
public:
    using MiniGameBase::MiniGameBase;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    int GetFigureIndex() const { return m_current; }
    const CConstellationFigure& GetFigure() const { return m_figures.at(m_current); }

private:
    void LoadLineSprite();
    void LoadFigures();

    bool IsLastFigure() const { return m_current + 1 == std::ssize(m_figures); }
    void ReachFor(Engine::CVector2 point);
    void GoToNextFigure();
    void StopStarEffects();
    void ShowDoneCount() const;

    void DrawStroke(const Engine::CSpline& path, float alpha) const;
    void DrawModel() const;

    std::vector<CConstellationFigure> m_figures;
    int m_current = 0;
    /// Where the pointer stood as this figure took the last one's place: its line waits on its first star until the
    /// pointer moves or presses, rather than spring to where the last figure was closed.
    std::optional<Engine::CVector2> m_waitingPointer;

    /// The line's loose end follows the pointer within the sky, which the frame's border surrounds.
    Engine::CRectF m_freeEndBounds;
    int32_t m_strokeSegments = 1;
    /// How much thicker the line is where it runs level.
    float m_strokeAspect = 1;
    float m_reach = 0;
    const Engine::Graphics::SprFile::CAnimSprite* m_line = nullptr;
    Engine::CRefPointer<Particles::CGlimFile> m_effects;
    std::vector<Engine::CRefPointer<Particles::CGlimEmitterInstance>> m_starEffects;
};
