#pragma once

#include "game/minigames/hit_shape.h"
#include "game/minigames/mini_game_base.h"
#include "game/minigames/piece_effects.h"

#include <optional>

class CPlaceSpriteNode;

/// Cards of one look are scattered over a field, and two of them, tinted red, must be picked; deal after deal.
/// A plate on the frame counts the pairs found; a card that is not one of the pair shakes off a click at once and stays
/// dark for a moment while the frame's line says why, and the held card shakes as a second click lets go of it.
/// At the win the last pair stands alone: the other cards fade away, and the caption of the win leaves it in sight.
class CMiniGamePairs final : public MiniGameBase
{
public:
    struct CPairsCard
    {
        Engine::CPoint position;
        float rotation = 0;
        uint32_t tint = 0;
        /// The opacity.
        TweenedValue level;
        bool fadingIn = false;
        bool fadingOut = false;
        bool fadeOutRequested = false;
        /// Seconds left of the shake and the shade with which a card refuses a click, and their whole length.
        float refusal = 0;
        float refusalLength = 0;

        void Refuse(float seconds) { refusal = refusalLength = seconds; }

        void Step(const Engine::CRefPointer<CTimeNode>& timeline, double step);
        void FadeAway(const Engine::CRefPointer<CTimeNode>& timeline);
        /// Shows the card fully, from wherever a fade has got to.
        void Stay(const Engine::CRefPointer<CTimeNode>& timeline);
        /// The tint as drawn: a refusing card darkens and comes back.
        uint32_t GetDrawnTint() const;
        /// Radians added to the rotation while the card shakes.
        float GetShake() const;
    };

    using MiniGameBase::MiniGameBase;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    /// Row by row; the last lies on top.
    const std::vector<CPairsCard>& GetCards() const { return m_cards; }
    bool IsInPair(int card) const { return card == m_pair[0] || card == m_pair[1]; }
    int GetFoundCount() const { return m_foundCount; }

private:
    void Deal();
    void DealPairClearOfTheWinCaption();
    void PlayStep(double step);
    bool HitTest(const CPairsCard& card, Engine::CPoint point) const;
    void Select(int card);
    void ResetColours();
    void ShowFoundCount() const;

    int m_columns = 0;
    int m_rows = 0;
    int m_iterations = 0;
    /// How far a card lies from the centre of its cell, in pixels.
    float m_spreadingMin = 0;
    float m_spreadingMax = 0;

    Engine::CRect m_field;
    Engine::CRect m_clip;
    CPlaceLayerNode* m_background = nullptr;
    CPlaceObjectNode* m_card = nullptr;
    HitShape m_shape;

    std::vector<CPairsCard> m_cards;
    int m_pair[2] = {-1, -1};
    std::optional<int> m_firstPick;
    bool m_pairFound = false;
    int m_foundCount = 0;
};
