#pragma once

#include "game/objects/quest_logic_object.h"

#include <array>

/// Opens once six symbols have been drawn on a board in order. A sample shows the one that is due, and an emblem lights
/// up for each that is done. Any other stroke costs nothing.
class CQuestLogicObjectChapter4DrawingLock final : public CQuestLogicObject
{
public:
    using CQuestLogicObject::CQuestLogicObject;

    int32_t GetNextSymbol() const { return m_nextSymbol; }

    void Start(CActionObjectBlockHandler& handler) override;
    void OnQuestObjectEvent(const QuestObjectEvent& event) override;
    void Serialize(Engine::CArchive& archive) override;

private:
    static constexpr int kSymbolCount = 6;

    void ShowNextSample() const;

    /// These are null where the place object has no quest object.
    CQuestObject* m_board = nullptr;
    std::array<CQuestObject*, kSymbolCount> m_emblems{};
    std::array<CQuestObject*, kSymbolCount> m_samples{};
    int32_t m_nextSymbol = 0;
};
