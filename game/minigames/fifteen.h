#pragma once

#include "game/minigames/fifteen_circle_part.h"
#include "game/minigames/fifteen_order.h"
#include "game/minigames/mini_game_base.h"
#include "game/minigames/piece_effects.h"

/// A sliding puzzle, whose finished picture comes up as rings that must then be turned back into line.
class CMiniGameFifteen final : public MiniGameBase
{
public:
    using MiniGameBase::MiniGameBase;

    void Start() override;
    void Step(double time, double dt) override;
    void Draw() override;
    void Unload() override;

    const FifteenOrder& GetOrder() const { return m_order; }
    Engine::CVector2 GetPositionCenter(int position) const;
    /// The outermost first.
    const std::vector<CFifteenCirclePart>& GetCircleParts() const { return m_parts; }

private:
    enum class Phase
    {
        Sliding,
        Circles,
        FinalAnimation,
    };

    struct CFifteenCell
    {
        CPlaceObjectNode* object;
        Engine::CVector2 center;

        bool Contains(Engine::CVector2 point) const;
    };

    /// A cell that is being dragged from one position towards the empty one.
    struct Move
    {
        int source;
        int target;
        Engine::CVector2 grabOffset;
    };

    Engine::CVector2 GetCellSize() const;
    CFifteenCell& GetCellAt(int position) { return m_cells[m_order.GetCellAt(position)]; }
    void LoadCells();
    void LoadCircles();
    void PlaceCells();

    void UpdateSliding();
    void StartMove(Engine::CVector2 cursor);
    void FollowCursor(Engine::CVector2 cursor);
    void DropCell();

    void StartCircles();
    void UpdateCircles(double step);
    void ReleasePart();
    void UpdateFinalAnimation(double step);

    Phase m_phase = Phase::Sliding;
    TweenRef m_startDelay;

    Engine::CRectF m_field;
    /// Without the empty one.
    std::vector<CFifteenCell> m_cells;
    FifteenOrder m_order;
    std::optional<Move> m_move;
    /// A cell pressed where it has no gap beside it flushes red for a moment, and stays put.
    std::optional<int> m_refusedCell;
    MissFlush m_refusal;

    std::vector<CFifteenCirclePart> m_parts;
    CFifteenCirclePart* m_selected = nullptr;
    /// The ring that the line last said was let go just off its mark.
    const CFifteenCirclePart* m_saidOffMark = nullptr;
    CPlaceLayerNode* m_prize = nullptr;

    bool m_finalStarted = false;
    TweenRef m_shrinkTween;
    TweenRef m_slideTween;
};
