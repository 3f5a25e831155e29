// A location's record in a saved game, with the fields of its list to find.

#include "engine/core/archive.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_activities.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/hidden_object_list.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/interface/inventory_list.h"
#include "game/interface/inventory_panel.h"
#include "game/objects/quest_logic_object.h"

using namespace Engine;

namespace
{

constexpr int32_t kNoBlock = -1;

void Require(bool sound, std::string_view what)
{
    if (!sound)
        throw CException("The saved location has %s", what);
}

void SerializeObjects(const CPartGame& game, CArchive& archive, std::vector<CQuestObject*>& objects)
{
    objects.resize(archive.SerializeCount(objects.size(), sizeof(int32_t)));
    for (CQuestObject*& object : objects)
    {
        if (archive.IsWriting())
            archive.WriteInt32(game.GetQuestObjects().GetSaveIndex(object));
        else
            object = &game.GetQuestObjects().GetBySaveIndex(archive.ReadInt32());
    }
}

CActionObjectBlockHandler& GetSavedHandler(const CChapterLogic& logic, int32_t index)
{
    const LogicSDK::CLogicBlock* block = logic.FindBySaveIndex(index);
    auto* handler = block ? logic.FindHandler<CActionObjectBlockHandler>(*block) : nullptr;
    Require(handler != nullptr, "a block that the chapter lacks");
    return *handler;
}

void WriteLock(const CLocation& location, CArchive& archive)
{
    CQuestLogicObject* lock = location.GetLogicObject();
    const int32_t index = location.GetGame().GetLogic().GetSaveIndex(lock ? &lock->GetBlock() : nullptr);
    archive.WriteBool(index != kNoBlock);
    if (index == kNoBlock)
        return;
    archive.WriteInt32(index);
    lock->Serialize(archive);
}

void ReadLock(CLocation& location, CArchive& archive)
{
    // An init block may have opened one that was solved before the game was saved.
    location.SetLogicObject({});
    if (!archive.ReadBool())
        return;

    CActionObjectBlockHandler& handler = GetSavedHandler(location.GetGame().GetLogic(), archive.ReadInt32());
    Require(handler.IsController(), "a lock whose block is no lock's");
    location.GetGame().GetActivities().CreateObjectByClass(handler);
    Require(location.GetLogicObject() != nullptr, "the lock of another location");
    location.GetLogicObject()->Serialize(archive);
}

} // namespace

void CLocation::Serialize(CArchive& archive)
{
    CHiddenObjectList& list = *m_hiddenObjects;
    archive.Serialize(active, list.m_searchName, list.m_pictureList, complete, activated);
    archive.Serialize(list.m_time, list.emptyClicks, list.freezes, list.hints, list.m_finished);
    list.SerializeEntries(archive);
    list.SerializeSearch(archive);

    if (archive.IsWriting())
        WriteLock(*this, archive);
    else
        ReadLock(*this, archive);
}

void CHiddenObjectList::SerializeEntries(CArchive& archive)
{
    SerializeObjects(m_game, archive, m_objects);

    if (archive.IsReading())
        m_entries.clear();
    m_entries.resize(archive.SerializeCount(m_entries.size(), 1));
    for (Entry& entry : m_entries)
        archive.Serialize(entry.name);

    Require(archive.SerializeCount(m_entries.size(), sizeof(int32_t)) == m_entries.size(), "entries without objects");
    for (Entry& entry : m_entries)
    {
        SerializeObjects(m_game, archive, entry.objects);
        Require(!entry.objects.empty(), "entries without objects");
    }

    archive.SerializeVector(m_strokes);
    Require(m_strokes.size() == m_entries.size(), "entries without strokes");
}

void CHiddenObjectList::SerializeSearch(CArchive& archive)
{
    const CChapterLogic& logic = m_game.GetLogic();
    CInventoryList& panelList = m_game.GetInventoryPanel().GetList();
    float alpha = panelList.GetAlpha();
    int32_t block = logic.GetSaveIndex(m_searchHandler ? &m_searchHandler->GetBlock() : nullptr);
    archive.Serialize(alpha, block);
    if (archive.IsWriting())
        return;

    m_searchHandler = block != kNoBlock ? &GetSavedHandler(logic, block) : nullptr;
    if (!HasHiddenObjects())
        return;
    panelList.SetAlpha(alpha);
    InitHiddenObjectList(m_pictureList);
}
