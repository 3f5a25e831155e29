#include "game/chapter/hidden_object_search.h"

#include "engine/core/log.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_statistics.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/logic_runner.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_document.h"

#include <algorithm>
#include <unordered_set>

using namespace Engine;
using namespace LogicSDK;
using PropertyName::kHiddenObjectIndex;

namespace
{

constexpr char kLogicFile[] = "LogicFile";

using ObjectSet = std::unordered_set<const CQuestObject*>;

/// The document of a hidden-object scene, with the quest objects of its blocks.
struct Scene
{
    const CLogicDocument& document;
    std::vector<CQuestObject*> objects{};
};

Scene GetScene(const CChapterLogic& logic, const CLogicBlock& block)
{
    const CString& file = block.GetProperties().GetString(kLogicFile);
    const CLogicDocument* document = logic.FindHiddenObjectDocument(file);
    if (!document)
        throw CException("Block '%s' names '%s', which is no hidden-object logic of the chapter", block.GetName(),
                         file);

    Scene scene{*document};
    for (const CLogicObjectBlock* objectBlock : document->GetBlocks<CLogicObjectBlock>())
    {
        if (CQuestObject* object = logic.FindQuestObjectOfBlock(*objectBlock))
            scene.objects.push_back(object);
    }
    if (std::ranges::none_of(scene.objects, std::identity(), &CQuestObject::location))
        throw CException("Block '%s' names '%s', which has no object in any location", block.GetName(), file);
    return scene;
}

CLocation& GetFirstLocation(const Scene& scene)
{
    return *(*std::ranges::find_if(scene.objects, std::identity(), &CQuestObject::location))->location;
}

/// Returns the location of the last of them.
CLocation& ResetObjects(const CPartGame& game, const Scene& scene)
{
    CLocation* location = &GetFirstLocation(scene);
    for (CQuestObject* object : game.GetQuestObjects().GetClassicHiddenObjects())
    {
        if (object->location == location)
            object->enabled = false;
    }

    for (CQuestObject* object : scene.objects)
    {
        if (object->settings.classicHiddenObject)
        {
            object->Show();
            object->enabled = false;
            object->found = object->found && !object->location;
        }
        if (object->location && std::exchange(location, object->location) != object->location)
            CLog::Instance().WriteLine("Location for all HO objects should be same: ObjectBlock '%s'",
                                       object->GetBlockName());
    }
    return *location;
}

void CollectHiddenObjects(const CPartGame& game, const CLocation& location)
{
    CHiddenObjectList& list = location.GetHiddenObjectList();
    list.ClearHiddenObjectList();
    for (CQuestObject* object : game.GetQuestObjects().GetClassicHiddenObjects())
    {
        if (object->location == &location)
            list.AddHiddenObject(*object);
    }
}

/// Returns the objects to find that the init block of any search activates.
ObjectSet FireInitBlocks(const CPartGame& game, const Scene& scene, int index, double time, double step)
{
    ObjectSet listed;
    for (CLogicInitBlock* block : scene.document.GetBlocks<CLogicInitBlock>())
    {
        block->MarkReached();
        const bool fires = block->GetProperties().GetInt(kHiddenObjectIndex) == index;
        for (CLogicConnector* connection : block->Pin(InitPin::Output).GetOutgoing())
        {
            const CLogicBlock* target = GetTargetObjectBlock(*connection);
            const CQuestObject* object = target ? game.GetLogic().FindQuestObjectOfBlock(*target) : nullptr;
            if (object && object->settings.classicHiddenObject &&
                LogicBlock::GetConnectorFlags(*connection).Has(ConnectorFlag::Activate))
                listed.insert(object);
            if (fires)
                game.GetLogicRunner().FireConnection(*connection, {.quiet = true}, time, step);
        }
    }
    return listed;
}

std::ptrdiff_t CountSummatorInputs(const Scene& scene, int index)
{
    for (const CLogicSummatorBlock* summator : scene.document.GetBlocks<CLogicSummatorBlock>())
    {
        if (GetSummatorHiddenObjectIndex(*summator) == index)
            return std::ssize(summator->GetAllIncoming());
    }
    return 0;
}

} // namespace

CLocation& StartHiddenObjectScene(CPartGame& game, CLogicBlock& block, double time, double step)
{
    const CChapterLogic& logic = game.GetLogic();
    const Scene scene = GetScene(logic, block);
    const int index = block.GetProperties().GetInt(kHiddenObjectIndex);
    auto* handler = logic.FindHandler<CActionObjectBlockHandler>(block);

    CLocation& location = ResetObjects(game, scene);
    CHiddenObjectList& list = location.GetHiddenObjectList();
    list.SetSearch(block.GetProperties().GetString(kLogicFile), handler);
    CollectHiddenObjects(game, location);
    location.RestoreVisibility(index == 0);

    const ObjectSet listed = FireInitBlocks(game, scene, index, time, step);
    for (CQuestObject* object : scene.objects)
    {
        if (index == 0 && !listed.contains(object))
            logic.ApplyObjectInitFlags(object->GetBlock(), *object);
    }

    if (CountSummatorInputs(scene, index) != std::ranges::count(list.GetObjects(), true, &CQuestObject::enabled))
        throw CException("Не совпадает кол-во входов в сумматоре ХО и кол-во объектов дли поиска на локации. %s",
                         block.GetName());
    list.InitHiddenObjectList(handler && handler->IsPictureHidden());
    return location;
}

void OnHiddenObjectSceneComplete(CPartGame& game, CLogicBlock& block, double time, double step)
{
    CLocation& scene = GetFirstLocation(GetScene(game.GetLogic(), block));
    CHiddenObjectList& list = scene.GetHiddenObjectList();
    game.GetStatistics().RecordSearch(list.GetListTime());
    game.GetLockPraise().PraiseSearch(scene, block);
    list.OnHiddenObjectListWon();

    CQuestObject* prize = nullptr;
    for (CLogicConnector* connection : block.Pin(ActionObjectPin::Consequences).GetOutgoing())
    {
        if (LogicBlock::GetConnectorFlags(*connection) == ConnectorFlag::Pickup)
            prize = game.GetLogic().FindQuestObjectOfBlock(connection->GetTargetBlock());
        game.GetLogicRunner().FireConnection(*connection, {.wait = LogicWait::ResultDialog}, time, step);
    }
    game.GetNotices().OpenHiddenObjectResultDialog(prize);
}

CLogicBlock& FindHiddenObjectSceneBlock(const CPartGame& game, std::string_view fileName, int index)
{
    for (CLogicActionObjectBlock* block : game.GetLogic().GetDocument().GetBlocks<CLogicActionObjectBlock>())
    {
        const CSettings& properties = block->GetProperties();
        if (properties.Has(kLogicFile) && properties.GetString(kLogicFile).AsView() == fileName &&
            properties.GetInt(kHiddenObjectIndex) == index)
            return *block;
    }
    throw CException("Не найден ObjectActionBlock в основной схеме для logic-файла ХО. '%s', HOIndex: %i", fileName,
                     index);
}

std::optional<int> GetSummatorHiddenObjectIndex(const CLogicBlock& summator)
{
    for (const CLogicConnector* connection : summator.GetAllOutgoing())
    {
        const CLogicBlock& target = connection->GetTargetBlock();
        if (target.GetKind() != BlockKind::Terminator)
            continue;
        if (!target.GetProperties().Has(kHiddenObjectIndex))
            break;
        return target.GetProperties().GetInt(kHiddenObjectIndex);
    }
    return std::nullopt;
}

void UpdatePictureListFlags(const CPartGame& game)
{
    const CLocation* location = game.GetCurrentLocation();
    if (!location || !location->HasHiddenObjects() || !location->GetHiddenObjectList().IsPictureList())
        return;

    for (CQuestObject* object : game.GetQuestObjects().GetAll())
    {
        if (object->settings.classicHiddenObject && (object->IsFlying() || (object->enabled && !object->IsVisible())))
            object->listEntry.settled = true;
    }
}
