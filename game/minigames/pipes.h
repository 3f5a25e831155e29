#pragma once

#include "game/minigames/mini_game_base.h"
#include "game/minigames/piece_effects.h"
#include "game/minigames/pipe_field.h"

namespace Engine::Graphics
{
class CDrawList;
class CDrawParams;
} // namespace Engine::Graphics

class CPlaceSpriteNode;
class MapFile;
class MapLayer;

/// Pipes that a click turns, until no opening is left open. The layout is the tile map that all such games share.
class CMiniGamePipes final : public MiniGameBase
{
public:
    explicit CMiniGamePipes(IGameServices* app);
    ~CMiniGamePipes() override;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    const PipeField& GetField() const { return m_field; }
    int GetStartCell() const { return *m_startCell; }
    Engine::CPoint GetCellCenter(int cell) const;
    /// Radians clockwise, as the pipe is drawn.
    float GetCellAngle(int cell) const { return m_cells[cell].angle.Get(); }

private:
    /// How a tile of the field looks.
    struct CPipeCell
    {
        /// The map's own; null for a cell that is not drawn.
        const Engine::Graphics::CDrawParams* sprite = nullptr;
        TweenedValue angle;
        /// Where the angle is heading, in quarter turns; below four once it stands still.
        int quarters = 0;
        /// The opacity of the water.
        TweenedValue fill;

        bool IsAnimating() const { return angle.IsRunning() || fill.IsRunning(); }
        void Step();
    };

    const MapLayer& GetPipeLayer() const;
    void ReadField();
    void Shuffle();
    void UpdateFlow();
    void SetFilled(CPipeCell& cell, bool filled, double delay);
    void HandleClick();
    void StepWin(bool over);
    void DrawOpenEnds(Engine::Graphics::CDrawList& list) const;

    Engine::CRefPointer<MapFile> m_map;
    Engine::CPoint m_fieldOrigin;
    Engine::CPoint m_cellSize;
    Engine::CRect m_clip;
    CPlaceLayerNode* m_background = nullptr;
    CPlaceLayerNode* m_overlay = nullptr;
    /// Drawn at an end of a pipe that holds water and that no neighbour answers.
    const CPlaceSpriteNode* m_openEnd = nullptr;

    PipeField m_field;
    std::vector<CPipeCell> m_cells;
    std::optional<int> m_startCell;
    bool m_solved = false;
    TweenedValue m_winAlpha;
};
