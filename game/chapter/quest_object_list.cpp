#include "game/chapter/quest_object_list.h"

#include "engine/core/log.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/location_list.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_factory.h"
#include "game/objects/quest_object.h"
#include "sdk/place/place_object_node.h"

CQuestObjectList::CQuestObjectList(CPartGame& game) : CChapterComponent(game) {}

CQuestObjectList::~CQuestObjectList() = default;

CQuestObject* CQuestObjectList::CreateQuestObjectFromBlock(LogicSDK::CLogicBlock& block, bool inChapterDocument)
{
    std::unique_ptr<CQuestObject> made = MakeQuestObject(m_game, block, inChapterDocument);
    if (!made)
        return nullptr;

    CQuestObject* object = m_owned.emplace_back(std::move(made)).get();
    m_created.push_back(object);
    m_sorted.push_back(object);
    m_byPlaceObject.emplace(&object->GetPlaceObject(), object);
    if (object->settings.classicHiddenObject)
        m_classic.push_back(object);
    if (object->IsCoin())
        ++m_coinTotal;
    m_game.GetLogic().RegisterHandler(block, *object);
    return object;
}

void CQuestObjectList::RejectSharedPlaceObjects() const
{
    for (const CQuestObject* object : m_created)
    {
        const CQuestObject* first = FindQuestObjectByPlaceObject(&object->GetPlaceObject());
        if (first == object)
            continue;
        Engine::CLog::Instance().WriteLine("Повторное использование place объекта в схеме: %s, %s",
                                           first->GetBlockName(), object->GetBlockName());
        throw Engine::CException("Повторное использование place объекта в схеме недопустимо. См.log");
    }
}

void CQuestObjectList::ReadBlocks()
{
    for (CQuestObject* object : m_created)
        object->ReadBlock();
}

void CQuestObjectList::Sort()
{
    for (CQuestObject* object : m_created)
        object->ComputeOrderKey();

    const CLocationList& locations = m_game.GetLocations();
    std::ranges::stable_sort(m_sorted, {}, [&](const CQuestObject* object) {
        const int index = object->location ? locations.GetLocationIndex(object->location) : locations.GetCount();
        return std::pair(index, object->GetOrderKey());
    });
}

int CQuestObjectList::GetSaveIndex(const CQuestObject* object) const
{
    const auto found = std::ranges::find(m_created, object);
    return found == m_created.end() ? -1 : static_cast<int>(found - m_created.begin());
}

CQuestObject& CQuestObjectList::GetBySaveIndex(int index) const
{
    CQuestObject* const object = FindBySaveIndex(index);
    if (!object)
        throw Engine::CException("The saved game names quest object %d of %d", index, m_created.size());
    return *object;
}

CQuestObject* CQuestObjectList::FindBySaveIndex(int index) const
{
    return index >= 0 && index < std::ssize(m_created) ? m_created[static_cast<size_t>(index)] : nullptr;
}

CQuestObject* CQuestObjectList::FindQuestObjectByPlaceObject(const CPlaceObjectNode* node) const
{
    const auto found = m_byPlaceObject.find(node);
    return found == m_byPlaceObject.end() ? nullptr : found->second;
}

CQuestObject* CQuestObjectList::FindQuestObjectByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(
        m_sorted, [&](const CQuestObject* object) { return object->GetPlaceObject().GetName() == name; });
    return found == m_sorted.end() ? nullptr : *found;
}

bool CQuestObjectList::IsQuestObjectPlace(const CPlaceObjectNode* node) const
{
    return m_byPlaceObject.contains(node);
}

void CQuestObjectList::EnterLocationObjects(const CLocation& location) const
{
    for (CQuestObject* object : m_sorted)
    {
        if (object->location == &location && object->NeedsPrepareOnShow())
            object->PrepareOnShow();
    }
}
