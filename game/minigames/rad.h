#pragma once

#include "game/minigames/hit_shape.h"
#include "game/minigames/mini_game_base.h"
#include "game/minigames/rad_piece.h"

/// Every stone hides an image, and every image lies under two stones. When all pairs have been uncovered, the lattice
/// slides away, as the win is said.
class CMiniGameRad final : public MiniGameBase
{
public:
    using MiniGameBase::MiniGameBase;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;

    /// The image that a stone shows, by its position in the layer "parts"; nothing while it is hidden.
    std::optional<int> GetShownImage(int stone) const;
    /// How far the lattice has slid away once won, from 0 to all of its height at 1.
    float GetLatticeSlide() const;

private:
    /// A stone with the image that has been dealt to it.
    struct Field
    {
        CPlaceObjectNode* stoneObject = nullptr;
        CPlaceObjectNode* outline = nullptr;
        HitShape shape;
        int image = 0;
        CPlaceObjectNode* imageObject = nullptr;
        Engine::CPoint imagePosition;

        CRadPiece stone{1};
        CRadPiece part{0};
        bool matched = false;
    };

    void BuildBoard();
    void CheckPair();
    void HandleClick();
    void DrawBackground() const;
    void DrawField(const Field& field) const;

    std::vector<Field> m_fields;
    CPlaceObjectNode* m_lattice = nullptr;
    Engine::CRect m_clip;
    /// At most two.
    std::vector<Field*> m_picks;
    TweenRef m_winTween;
};
