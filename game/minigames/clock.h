#pragma once

#include "game/minigames/hit_shape.h"
#include "game/minigames/mini_game_base.h"

#include <optional>

class CPlaceSpriteNode;

/// Each hand of a clock has to be dragged to its notch, where it locks. The tuning values "num_hours", "start_K" and
/// "answer_K" give the notches; hand K, counted from 1, shows the effect "K" of the starter's particle file. As on a
/// real clock, a hand named "hour hand" stands past its notch by the minutes' share of their turn, from none at the top
/// to a whole notch at the top again, and the "minute hand" dropped round past the top carries the hour hand's notch
/// on, or back past it takes it back, unless that has locked: a locked hour hand stands still, past its notch by the
/// share of the minutes' answer.
class CMiniGameClock final : public MiniGameBase
{
public:
    using MiniGameBase::MiniGameBase;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;

    /// The notch that a hand, counted from 0, stands on.
    int32_t GetNotch(int hand) const { return m_hands.at(hand).notch; }
    /// The angle that a hand is drawn at, from the top, clockwise.
    float GetShownAngle(int hand) const;

private:
    struct Hand
    {
        const CPlaceSpriteNode* object = nullptr;
        /// As the place has it, at notch 0.
        HitShape shape;
        float scale = 1;
        float reach = 0;
        Engine::CVector2 effectPosition;
        int32_t notch = 0;
        int32_t answer = 0;
        float angle = 0;
        bool solved = false;
    };

    Hand LoadHand(CPlaceObjectNode& object, int number) const;
    float GetNotchAngle(int32_t notch) const;
    int32_t FindNearestNotch(float angle) const;
    std::optional<int> FindHandAt(Engine::CVector2 fromCenter) const;
    /// As the hand is turned by its own notch or drag, without what it follows.
    float GetTurnedAngle(int index) const;
    void DropHand(int index);

    std::vector<Hand> m_hands;
    Engine::CVector2 m_center;
    int32_t m_notchCount = 12;
    Engine::CRect m_backgroundClip;
    Engine::CRect m_handsClip;
    /// The hour hand follows the minute hand; none where the place names no such pair.
    std::optional<int> m_hourHand;
    std::optional<int> m_minuteHand;

    /// Under the cursor, or being dragged.
    std::optional<int> m_selected;
    bool m_dragging = false;
    /// The cursor's direction from the centre, and how far the drag has turned it, over as many turns as it makes.
    float m_cursorAngle = 0;
    float m_dragTurn = 0;
};
