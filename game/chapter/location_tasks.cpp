#include "game/chapter/location_tasks.h"

#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/location.h"
#include "game/chapter/location_list.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/chapter/way_back.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_document.h"

#include <algorithm>
#include <unordered_set>

using namespace LogicSDK;

namespace
{

class TaskCounter
{
public:
    explicit TaskCounter(const CPartGame& game) : m_game(game), m_logic(game.GetLogic()) {}

    int CountTasksReachableFrom(const CLocation& location)
    {
        if (!m_visited.insert(&location).second)
            return 0;

        int count = CountOpenActions(location);
        for (const CQuestObject* object : m_game.GetQuestObjects().GetInCreationOrder())
        {
            // The way back leads to where the player came from: following it would count the whole chapter at every
            // location, so a count looks only ahead.
            if (object->location != &location || object->settings.hasInventoryPosition || CWayBack::LeadsBack(*object))
                continue;
            for (const CLogicConnector* connection : object->GetBlock().Pin(ObjectPin::Actions).GetIncoming())
                count += CountTasksBehind(connection->GetSourceBlock());
        }
        return count;
    }

private:
    int CountTasksBehind(const CLogicBlock& action)
    {
        if (action.GetKind() != BlockKind::Action || !action.Pin(ActionPin::Item).GetIncoming().empty())
            return 0;

        int count = 0;
        for (const CLogicConnector* consequence : action.Pin(ActionPin::Consequences).GetOutgoing())
        {
            if (const CLocation* next = m_game.GetLocations().FindLocationByBlock(&consequence->GetTargetBlock()))
                count += CountTasksReachableFrom(*next);
        }
        return count;
    }

    int CountOpenActions(const CLocation& location)
    {
        int count = 0;
        for (const CLogicBlock* block : m_logic.GetDocument().GetBlocks())
        {
            if (const auto* action = m_logic.FindHandler<CActionBlockHandler>(*block))
                count += action->IsCounted() && !action->ran && IsActionForLocation(*block, location);
            else if (const auto* activity = m_logic.FindHandler<CActionObjectBlockHandler>(*block))
                count += activity->IsCounted() && !activity->done && IsActionObjectForLocation(*activity, location) &&
                         m_counted.insert(activity).second;
        }
        return count;
    }

    bool LeadsInto(const CLogicConnector* target, const CLocation& location) const
    {
        const CQuestObject* object = target ? m_logic.FindQuestObjectOfBlock(target->GetTargetBlock()) : nullptr;
        return object && object->location == &location;
    }

    bool IsActionForLocation(const CLogicBlock& action, const CLocation& location) const
    {
        return LeadsInto(LogicBlock::GetLinkedItem(action.Pin(ActionPin::Targets), 0), location);
    }

    /// Whether an action on an object of the location fires a connection with those flags into the block.
    bool IsStartedIn(const CLogicBlock& block, ConnectorFlags flags, const CLocation& location) const
    {
        const auto isHere = [&](const CLogicConnector* target) { return LeadsInto(target, location); };
        return std::ranges::any_of(block.GetAllIncoming(), [&](const CLogicConnector* cause) {
            const CLogicBlock& action = cause->GetSourceBlock();
            return action.GetKind() == BlockKind::Action && LogicBlock::GetConnectorFlags(*cause).HasAll(flags) &&
                   std::ranges::any_of(action.Pin(ActionPin::Targets).GetOutgoing(), isHere);
        });
    }

    const CLocation* FindSceneOf(const CLogicBlock& search) const
    {
        const CLogicDocument* document =
            m_logic.FindHiddenObjectDocument(search.GetProperties().GetString("LogicFile"));
        for (const CLogicBlock* block : document ? document->GetBlocks() : std::vector<CLogicBlock*>())
        {
            const CQuestObject* object = m_logic.FindQuestObjectOfBlock(*block);
            if (object && object->settings.classicHiddenObject)
                return object->location;
        }
        return nullptr;
    }

    bool IsActionObjectForLocation(const CActionObjectBlockHandler& activity, const CLocation& location) const
    {
        const CLogicBlock& block = activity.GetBlock();
        if (activity.IsMiniGame())
            return IsStartedIn(block, {}, location);
        if (activity.IsController())
            return m_logic.FindLocationOfFile(block.GetProperties().Get<Engine::PlaceFileRef>("PlaceFile").file) ==
                   &location;

        const CLocation* scene = FindSceneOf(block);
        return scene && scene->GetLocationBlock() &&
               IsStartedIn(*scene->GetLocationBlock(), ConnectorFlag::MoveToLocation, location);
    }

    const CPartGame& m_game;
    const CChapterLogic& m_logic;
    std::unordered_set<const CLocation*> m_visited;
    std::unordered_set<const CActionObjectBlockHandler*> m_counted;
};

} // namespace

int CountLocationTasks(const CPartGame& game, const CLocation& location)
{
    return TaskCounter(game).CountTasksReachableFrom(location);
}
