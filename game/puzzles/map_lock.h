#pragma once

#include "engine/geometry/rect.h"
#include "game/common/timeline.h"
#include "game/objects/quest_logic_object.h"

#include <array>
#include <optional>

/// A grid over a map, three of whose cells must be clicked in order. A right cell lights up as it is clicked, a wrong
/// one flashes and puts the lit ones out. The three stay lit once the course is whole.
class CQuestLogicObjectChapter5MapLock final : public CQuestLogicObject
{
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 5;

    using CQuestLogicObject::CQuestLogicObject;

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent&) override {}
    bool Update(double time, double step) override;
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;
    bool GetHint(int priority, HintTargets& targets, bool forSkip) override;
    bool IsSolvedBySkip() const override { return IsBlockEnabled(); }
    bool IsSolvedBySkipButton() const override { return true; }

    /// Cells are counted row by row.
    Engine::CRect GetCellRect(int index) const;
    /// From 0 to 1.
    float GetLight(int index) const { return m_cells[index].light.level; }
    /// The outline of the hovered cell, from 0 to 1.
    float GetOutline(int index) const { return m_cells[index].hover.level; }

private:
    /// Fades in while it is on, and out while it is not.
    struct Glow
    {
        bool on = false;
        float level = 0;
    };

    struct CMapLockCell
    {
        Glow hover;
        Glow light;
        Glow wrong;
    };

    /// Gives the hovered cell.
    std::optional<int> UpdateCells(double step);
    bool TakesSquares() const;
    void Choose(int index, double time);
    void UpdateWrongChoice(double time, double step);
    void UpdateFinale();
    void DrawCell(int index, Engine::Graphics::CDrawList& list) const;

    CPlaceObjectNode* m_cellSprite = nullptr;
    Engine::CRect m_field;
    Engine::CRectF m_clip;
    std::array<CMapLockCell, kColumns * kRows> m_cells{};
    size_t m_rightCells = 0;
    /// Runs while a wrong choice is shown.
    TweenRef m_wrongTimer;
};
