#include "game/puzzles/erasing_board_lock.h"

#include "game/chapter/part_game.h"
#include "game/interface/inventory_panel.h"
#include "game/puzzles/quest_erasing_object.h"
#include "sdk/place/place_object_node.h"

void CQuestLogicObjectErasingBoard::Start(CActionObjectBlockHandler&)
{
    m_board = FindObjectOfProperty<CQuestErasingObject>("CustomParamMain1");
}

void CQuestLogicObjectErasingBoard::OnQuestObjectEvent(const QuestObjectEvent& event)
{
    if (IsSolved() || !dynamic_cast<const ErasingObjectEvent*>(&event) || &event.sender != m_board)
        return;
    m_board->enabled = false;
    SetSolved();
}

bool CQuestLogicObjectErasingBoard::GetHint(int priority, HintTargets& targets, bool)
{
    if (!m_board)
        return false;
    CQuestObject* tool = m_board->GetTool();
    if (!tool || !m_game.GetInventoryPanel().Contains(*tool))
        return false;
    const Engine::CVector3& position = m_board->GetPlaceObject().GetTransform().position;
    targets.push_back(HintAtPoint(priority, {position.x, position.y}, tool));
    return true;
}
