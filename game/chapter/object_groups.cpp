#include "game/chapter/object_groups.h"

#include "engine/core/log.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_document.h"

#include <algorithm>

using namespace LogicSDK;

namespace
{

bool PicksUp(const CLogicConnector* connection)
{
    return LogicBlock::GetConnectorFlags(*connection).Has(ConnectorFlag::Pickup);
}

bool LeadsToObject(const CLogicConnector* connection)
{
    return connection->GetTargetBlock().GetKind() == BlockKind::Object;
}

void MakeInventoryObject(CQuestObject& object)
{
    object.settings.hasInventoryPosition = true;
    if (!object.settings.classicHiddenObject)
        object.settings.cursorType = CursorKind::Take;
}

const CLogicConnector* FindYieldOfAction(const CLogicBlock& action)
{
    std::vector<CLogicConnector*> targets = action.Pin(ActionPin::Targets).GetOutgoing();
    targets.resize(std::min(targets.size(), action.Pin(ActionPin::Consequences).GetOutgoing().size()));
    const auto first = std::ranges::find_if(targets, LeadsToObject);
    return first != targets.end() ? *first : nullptr;
}

const CLogicConnector* FindYieldOfActivity(const CLogicBlock& activity)
{
    std::vector<CLogicConnector*> prizes = activity.Pin(ActionObjectPin::Consequences).GetOutgoing();
    std::erase_if(prizes, [](const CLogicConnector* each) { return !PicksUp(each) || !LeadsToObject(each); });
    if (prizes.size() != 1)
        Engine::CLog::Instance().WriteLine("Кол-во конекторов с PICKUP из ХО или Минигейма %i. Блок %s", prizes.size(),
                                           activity.GetName());
    return prizes.empty() ? nullptr : prizes.front();
}

void LinkPart(const CChapterLogic& logic, const CLogicBlock& source, CQuestObject& holder)
{
    const bool isAction = source.GetKind() == BlockKind::Action;
    if (!isAction && source.GetKind() != BlockKind::ActionObject)
        return;

    const CLogicConnector* yield = isAction ? FindYieldOfAction(source) : FindYieldOfActivity(source);
    CQuestObject* part = yield ? logic.FindQuestObjectOfBlock(yield->GetTargetBlock()) : nullptr;
    if (!part)
        return;

    part->holder = &holder;
    holder.countedUnits.push_back(part);
    if (isAction)
        MakeInventoryObject(*part);
}

} // namespace

void LinkObjectGroups(const CPartGame& game)
{
    const CChapterLogic& logic = game.GetLogic();
    for (const CLogicCounterBlock* counter : logic.GetDocument().GetBlocks<CLogicCounterBlock>())
    {
        const CLogicConnector* first = LogicBlock::GetLinkedItem(counter->Pin(CounterPin::Each), 0);
        CQuestObject* holder = first ? logic.FindQuestObjectOfBlock(first->GetTargetBlock()) : nullptr;
        if (!holder)
            continue;
        for (const CLogicConnector* input : counter->Pin(CounterPin::Input).GetIncoming())
            LinkPart(logic, input->GetSourceBlock(), *holder);
    }
}

void FlagPickupObjects(const CPartGame& game)
{
    for (CQuestObject* object : game.GetQuestObjects().GetInCreationOrder())
    {
        if (!object->settings.classicHiddenObject && !object->settings.hasInventoryPosition &&
            std::ranges::any_of(object->GetBlock().GetAllIncoming(), PicksUp))
            MakeInventoryObject(*object);
    }
}
