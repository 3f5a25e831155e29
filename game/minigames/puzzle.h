#pragma once

#include "engine/core/color.h"
#include "game/minigames/mini_game_base.h"
#include "game/minigames/piece_box.h"
#include "game/minigames/piece_drag.h"
#include "game/minigames/piece_effects.h"

class CPlaceSpriteNode;

/// A picture cut into upright strips, called lines, that stand in the wrong order. One click takes a line, and a second
/// one exchanges it with the line that it is held over. A held line slides along the row and stays within the picture.
class CMiniGamePuzzle final : public MiniGameBase
{
public:
    using MiniGameBase::MiniGameBase;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    /// Lines count from 0.
    Engine::CPoint GetLineCenter(int index) const { return m_lines.at(index).center; }
    /// Where the line in the hand is drawn, and where it is put down; only while one is held.
    Engine::CRect GetHeldRect() const;
    /// Whether a line is in the hand.
    bool IsHolding() const { return m_drag.IsHolding(); }
    /// From 0 to 1: the flash of a line that an exchange has just put where it belongs. A fainter green stays on it
    /// after, for as long as it stays there and the game is not yet over.
    float GetHomeFlashLevel(int index) const { return m_lines.at(index).answer.GetLight().GetLevel(); }
    /// The red of a line that an exchange has taken from where it belonged.
    bool IsShowingMiss(int index) const { return m_lines.at(index).answer.GetMiss().IsShowing(); }

private:
    struct CPuzzleLine : PieceBox
    {
        explicit CPuzzleLine(CPlaceObjectNode& node);

        CPlaceObjectNode* object;
        /// Upside down; play never changes it.
        bool turned;
        /// To the last exchange that moved it.
        PieceAnswer answer;
    };

    void LayOutSlots();
    void SnapLines();
    void PickLine(Engine::CPoint cursor);
    Engine::CPoint GetHeldCenter() const;
    void DropLine();
    bool IsAtHome(int index) const;
    bool IsSolved() const;
    /// With the glow, only a light of the picture's shape is drawn, at the colour's alpha, to lie over the picture
    /// itself.
    void DrawLine(const CPuzzleLine& line, CPlaceObjectNode& picture, Engine::CPoint center,
                  uint32_t color = Engine::kPackedWhite, bool glow = false) const;

    std::vector<CPuzzleLine> m_lines;
    /// Where each line belongs.
    std::vector<CPuzzleLine> m_slots;
    PieceDrag m_drag;
    CPlaceSpriteNode* m_stroke = nullptr;
    Engine::CRect m_clip;
    /// The slots together: the whole picture, which the frame's gilt and the line band surround.
    Engine::CRect m_picture;
};
