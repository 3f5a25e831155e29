#include "game/chapter/hint_search.h"

#include "engine/geometry/random.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/location_list.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/step_state.h"
#include "game/interface/inventory_list.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_logic_object.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_block.h"
#include "sdk/logic/logic_connector.h"

#include <algorithm>
#include <unordered_set>

using namespace LogicSDK;

namespace
{
constexpr int kElsewherePriority = 0;
constexpr int kHerePriority = 1;
constexpr int kLockPriority = 2;

CHintTarget TargetHere(CQuestObject& object)
{
    return {.priority = kHerePriority, .object = &object};
}

bool HasFlag(const CLogicBlock& block, std::string_view name)
{
    return block.GetProperties().GetOr(name, false);
}

std::vector<CQuestObject*> GetObjectsOf(const CPartGame& game, const CLocation& location)
{
    std::vector<CQuestObject*> objects;
    for (CQuestObject* object : game.GetQuestObjects().GetAll())
        if (object->location == &location)
            objects.push_back(object);
    return objects;
}

bool IsPlainClick(const CLogicBlock& block)
{
    return block.GetKind() == BlockKind::Action && block.Pin(ActionPin::Item).GetIncoming().empty();
}

/// The actions that a click with empty hands can start.
std::vector<const CLogicBlock*> GetPlainClicks(const CQuestObject& object)
{
    std::vector<const CLogicBlock*> actions;
    for (const CLogicConnector* connection : object.GetBlock().Pin(ObjectPin::Actions).GetIncoming())
        if (IsPlainClick(connection->GetSourceBlock()))
            actions.push_back(&connection->GetSourceBlock());
    return actions;
}

std::vector<const CLogicBlock*> GetConsequences(const CLogicBlock& action)
{
    std::vector<const CLogicBlock*> blocks;
    for (const CLogicConnector* connection : action.Pin(ActionPin::Consequences).GetOutgoing())
        blocks.push_back(&connection->GetTargetBlock());
    return blocks;
}

/// Of the first action only.
size_t CountNotebookWrites(const CQuestObject& object)
{
    const std::vector<CLogicConnector*> actions = object.GetBlock().Pin(ObjectPin::Actions).GetIncoming();
    if (actions.empty() || !IsPlainClick(actions.front()->GetSourceBlock()))
        return 0;
    return std::ranges::count_if(GetConsequences(actions.front()->GetSourceBlock()),
                                 [](const CLogicBlock* block) { return HasFlag(*block, "NoteBook"); });
}

/// Null unless the pin has exactly one connection, to a block of that kind.
const CLogicBlock* GetOnlyTarget(const CLogicPin& pin, BlockKind kind)
{
    const std::vector<CLogicConnector*> connections = pin.GetOutgoing();
    const bool fits = connections.size() == 1 && connections.front()->GetTargetBlock().GetKind() == kind;
    return fits ? &connections.front()->GetTargetBlock() : nullptr;
}

bool IsStillToFind(const CQuestObject& object)
{
    return object.enabled && !object.found && object.settings.classicHiddenObject;
}

void Append(HintTargets& targets, const HintTargets& more)
{
    targets.insert(targets.end(), more.begin(), more.end());
}
} // namespace

CHintSearch::CHintSearch(const CPartGame& game) : m_game(game)
{
    const CLocation* current = game.GetCurrentLocation();
    m_searching = current && current->IsHiddenObjectScene() && current->HasHiddenObjects();
}

bool CHintSearch::CollectControllerHints(HintTargets& targets, const CLocation& location, bool automatic) const
{
    CQuestLogicObject* lock = location.GetLogicObject();
    return lock && !lock->IsSolved() && lock->GetHint(kLockPriority, targets, automatic);
}

bool CHintSearch::IsListedAndVisible(const CQuestObject& object, const CLocation& location) const
{
    const bool showsPictures = location.HasHiddenObjects() && location.GetHiddenObjectList().IsPictureList();
    return IsStillToFind(object) && object.IsVisible() &&
           (!showsPictures || m_game.GetInventoryPanel().GetList().IsShownInPictureList(location, object));
}

HintTargets CHintSearch::CollectObjectHints(const CLocation& location) const
{
    HintTargets targets;
    const std::vector<CQuestObject*> objects = GetObjectsOf(m_game, location);
    for (CQuestObject* object : objects)
    {
        if (object->IsCoin() || !object->enabled)
            continue;
        if (m_searching ? IsListedAndVisible(*object, location)
                        : object->settings.hasInventoryPosition && !object->found)
            targets.push_back(TargetHere(*object));
        else if (!m_searching)
            targets.insert(targets.end(), CountNotebookWrites(*object), TargetHere(*object));
    }

    // Then what cannot be reached yet.
    for (CQuestObject* object : objects)
    {
        const QuestObjectSettings& settings = object->settings;
        const bool awaited =
            settings.hasInventoryPosition && settings.pickupHintAlways && !object->enabled && !object->found;
        if (m_searching ? IsStillToFind(*object) && !object->IsVisible() : awaited)
            targets.push_back(TargetHere(*object));
    }
    return targets;
}

HintTargets CHintSearch::CollectForcedHints(const CLocation& location) const
{
    HintTargets targets;
    if (m_searching)
        return targets;
    for (CQuestObject* object : GetObjectsOf(m_game, location))
        if (object->enabled && !object->settings.hasInventoryPosition)
            for (const CLogicBlock* action : GetPlainClicks(*object))
                targets.insert(targets.end(), CountForcedHints(*action), TargetHere(*object));
    return targets;
}

int CHintSearch::CountForcedHints(const CLogicBlock& action) const
{
    if (HasFlag(action, "DisableHint"))
        return 0;
    if (HasFlag(action, "ForceHint"))
        return 1;
    return static_cast<int>(std::ranges::count_if(GetConsequences(action), [&](const CLogicBlock* block) {
        if (const auto* activity = m_game.GetLogic().FindHandler<CActionObjectBlockHandler>(*block))
            return activity->IsMiniGame() && activity->enabled;
        const CLocation* scene = m_game.GetLocations().FindLocationByBlock(block);
        return scene && scene->IsHiddenObjectScene() && scene->HasHiddenObjects();
    }));
}

HintTargets CHintSearch::CollectInventoryUseHints(const CLocation& location) const
{
    HintTargets targets;
    if (m_searching)
        return targets;
    const bool automatic = m_game.IsFullAuto() || m_game.GetStepState().hintRequested;
    for (const CInventoryItem& item : m_game.GetInventoryPanel().GetItems())
    {
        if (!item.object->IsCounterComplete())
            continue;
        for (const CLogicConnector* use : item.object->GetBlock().Pin(ObjectPin::Uses).GetOutgoing())
        {
            CQuestObject* target = FindUseTarget(use->GetTargetBlock(), *item.object);
            if (target && target->location == &location)
                targets.push_back(
                    {.priority = kHerePriority, .object = target, .dataObject = automatic ? item.object : nullptr});
        }
    }
    return targets;
}

CQuestObject* CHintSearch::FindUseTarget(const CLogicBlock& action, const CQuestObject& item) const
{
    if (action.GetKind() != BlockKind::Action || HasFlag(action, "DisableHint"))
        return nullptr;
    const CLogicBlock* block = GetOnlyTarget(action.Pin(ActionPin::Targets), BlockKind::Object);
    CQuestObject* target = block ? m_game.GetLogic().FindQuestObjectOfBlock(*block) : nullptr;
    return target && target->enabled && PassesConditions(action, item) ? target : nullptr;
}

bool CHintSearch::PassesConditions(const CLogicBlock& action, const CQuestObject& item) const
{
    const CLogicPin* pin = &action.Pin(ActionPin::Consequences);
    std::unordered_set<const CLogicBlock*> walked;
    while (const CLogicBlock* condition = GetOnlyTarget(*pin, BlockKind::Condition))
    {
        if (!walked.insert(condition).second)
            return false;
        pin =
            &condition->Pin(m_game.GetLogic().EvaluateCondition(*condition) ? ConditionPin::True : ConditionPin::False);
    }
    // Behind conditions, only the branch that uses the item up is progress.
    return walked.empty() || std::ranges::any_of(pin->GetOutgoing(), [&](const CLogicConnector* connection) {
               return &connection->GetTargetBlock() == &item.GetBlock() &&
                      LogicBlock::GetConnectorFlags(*connection).Has({ConnectorFlag::Hide, ConnectorFlag::CountDown});
           });
}

HintTargets CHintSearch::CollectOtherLocationHints(const CLocation& location) const
{
    Visited visited;
    return m_searching ? HintTargets() : CollectWays(location, visited);
}

HintTargets CHintSearch::CollectWays(const CLocation& location, Visited& visited) const
{
    HintTargets targets;
    visited.push_back(&location);
    for (CQuestObject* object : GetObjectsOf(m_game, location))
    {
        if (!(object->enabled || object->isBackObject) || object->settings.hasInventoryPosition)
            continue;
        for (const CLogicBlock* action : GetPlainClicks(*object))
            for (const CLogicBlock* block : GetConsequences(*action))
            {
                CLocation* next = m_game.GetLocations().FindLocationByBlock(block);
                if (next && std::ranges::count(visited, next) == 0 && HasSomethingToDo(*next, visited))
                    targets.push_back({.priority = kElsewherePriority, .object = object, .location = next});
            }
    }
    return targets;
}

bool CHintSearch::HasSomethingToDo(const CLocation& location, Visited& visited) const
{
    HintTargets unused;
    CQuestLogicObject* lock = location.GetLogicObject();
    const bool lockHasHint = lock && lock->GetHint(kElsewherePriority, unused, false);
    return !CollectObjectHints(location).empty() || !CollectForcedHints(location).empty() ||
           !CollectInventoryUseHints(location).empty() || !CollectWays(location, visited).empty() || lockHasHint;
}

HintTargets CHintSearch::CollectUsefulHints(const CLocation& location, bool automatic, bool withOwnObjects) const
{
    HintTargets targets;
    if (CollectControllerHints(targets, location, automatic))
        return targets;
    if (withOwnObjects)
    {
        Append(targets, CollectObjectHints(location));
        Append(targets, CollectForcedHints(location));
        Append(targets, CollectInventoryUseHints(location));
    }
    Append(targets, CollectOtherLocationHints(location));
    return targets;
}

const CHintTarget& PickHintTarget(const HintTargets& targets)
{
    const int highest = std::ranges::max_element(targets, {}, &CHintTarget::priority)->priority;
    std::vector<const CHintTarget*> best;
    for (const CHintTarget& target : targets)
        if (target.priority == highest)
            best.push_back(&target);
    return *best[best.size() > 1 ? Engine::CRandom::Instance().Next() % best.size() : 0];
}
