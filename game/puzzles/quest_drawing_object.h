#pragma once

#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"

#include <memory>

class CDrawingBoard;

/// A stroke has ended.
struct DrawingObjectEvent : QuestObjectEvent
{
    DrawingObjectEvent(CQuestObject& from, int32_t recognized) : QuestObjectEvent(from), symbol(recognized) {}

    /// -1 when the stroke showed none.
    int32_t symbol;
};

/// Stands for the drawing board of its place file: passes the mouse on to it, and its symbols to the lock.
class CQuestDrawingObject final : public CQuestObject
{
public:
    explicit CQuestDrawingObject(CPartGame* game);
    ~CQuestDrawingObject() override;

    void ReadBlock() override;
    void Update(double time, double step, bool inCurrentLocation) override;
    void OnClick(double, double) override {}
    bool AnswersClickWith(const CQuestObject&) const override { return false; }
    bool DrawsItself() const override { return IsVisible(); }
    void Draw(float alpha, Engine::Graphics::CDrawList& list) override;

private:
    int32_t GetRequestedSymbol() const;

    std::unique_ptr<CDrawingBoard> m_board;
};
