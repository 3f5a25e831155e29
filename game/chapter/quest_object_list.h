#pragma once

#include "game/chapter/chapter_component.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Owns the quest objects of the chapter.
class CQuestObjectList : public CChapterComponent
{
public:
    explicit CQuestObjectList(CPartGame& game);
    ~CQuestObjectList();

    /// Makes the object of an object block and registers it as the block's handler. Null for a portal block.
    CQuestObject* CreateQuestObjectFromBlock(LogicSDK::CLogicBlock& block, bool inChapterDocument);

    /// The stages of loading once all objects exist, in their order.
    void RejectSharedPlaceObjects() const;
    void ReadBlocks();
    void Sort();

    /// By location and then from the bottom up, once sorted.
    const std::vector<CQuestObject*>& GetAll() const { return m_sorted; }
    /// Saved games name an object by its position here.
    const std::vector<CQuestObject*>& GetInCreationOrder() const { return m_created; }
    /// The objects of all searches, in the order of creation.
    const std::vector<CQuestObject*>& GetClassicHiddenObjects() const { return m_classic; }

    /// -1 for null.
    int GetSaveIndex(const CQuestObject* object) const;
    /// Throws Engine::CException for an index that names no object: for the records that must be refused then.
    CQuestObject& GetBySaveIndex(int index) const;
    /// Null for an index that names no object, -1 among them: for the records that ignore such an index.
    CQuestObject* FindBySaveIndex(int index) const;

    CQuestObject* FindQuestObjectByPlaceObject(const CPlaceObjectNode* node) const;
    /// By the name of the place object.
    CQuestObject* FindQuestObjectByName(std::string_view name) const;
    bool IsQuestObjectPlace(const CPlaceObjectNode* node) const;

    /// Lets the objects of a location that comes on screen prepare their pictures.
    void EnterLocationObjects(const CLocation& location) const;

private:
    std::vector<std::unique_ptr<CQuestObject>> m_owned;
    std::vector<CQuestObject*> m_created;
    std::vector<CQuestObject*> m_sorted;
    std::vector<CQuestObject*> m_classic;
    std::unordered_map<const CPlaceObjectNode*, CQuestObject*> m_byPlaceObject;
    int m_coinTotal = 0;
};
