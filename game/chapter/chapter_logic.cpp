#include "game/chapter/chapter_logic.h"

#include "engine/core/archive.h"
#include "engine/core/file_manager.h"
#include "engine/core/resource_path.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/hidden_object_search.h"
#include "game/chapter/location.h"
#include "game/chapter/location_binding.h"
#include "game/chapter/location_list.h"
#include "game/chapter/object_groups.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_condition.h"
#include "sdk/logic/logic_document.h"
#include "sdk/place/place_file.h"

#include <algorithm>

using namespace Engine;
using namespace LogicSDK;

namespace
{

void ReadDocument(CLogicDocument& document, CFile& file)
{
    CArchive archive(file, CArchive::Mode::Read);
    document.Serialize(archive);
    document.MergeAliasConnectors();
    document.RemoveAllChildren();
}

/// Null for the blocks that get their handlers elsewhere, or none.
std::unique_ptr<CPlainBlockHandler> MakeHandler(CPartGame& game, CLogicBlock& block)
{
    switch (block.GetKind())
    {
    case BlockKind::Action:
        return std::make_unique<CActionBlockHandler>(game, block);
    case BlockKind::ActionObject:
        return std::make_unique<CActionObjectBlockHandler>(game, block);
    case BlockKind::Memory:
        return std::make_unique<CMemoryBlockHandler>(game, block);
    case BlockKind::Message:
        return std::make_unique<CMessageBlockHandler>(game, block);
    case BlockKind::Condition:
        return std::make_unique<CConditionBlockHandler>(game, block);
    case BlockKind::Terminator:
        return std::make_unique<CTerminatorBlockHandler>(game, block);
    default:
        return nullptr;
    }
}

CString ChapterFileName(const CPartGame& game)
{
    return FormatString("logic/chapter%i.logic", game.GetChapterNumber() + 1);
}

} // namespace

CChapterLogic::CChapterLogic(CPartGame& game) : CChapterComponent(game), m_document(std::make_unique<CLogicDocument>())
{
}

CChapterLogic::~CChapterLogic() = default;

void CChapterLogic::LoadDocuments()
{
    CFile chapterFile;
    chapterFile.OpenOrThrow(ChapterFileName(m_game));
    ReadDocument(*m_document, chapterFile);

    for (int scene = 1;; ++scene)
    {
        const CString name = FormatString("logic/chapter%i_ho%i.logic", m_game.GetChapterNumber() + 1, scene);
        CFile file;
        if (!file.Open(name))
            break;
        m_sceneDocuments.push_back({name, std::make_unique<CLogicDocument>()});
        ReadDocument(*m_sceneDocuments.back().document, file);
    }
}

void CChapterLogic::CreateHandlers()
{
    CreateLogicHandlers(*m_document, true);
    // Both read the counter blocks, which the rewriting replaces.
    LinkObjectGroups(m_game);
    FlagPickupObjects(m_game);
    m_document->RewriteConnectors();
    CreateSummatorHandlers(*m_document, ChapterFileName(m_game));

    for (const SceneDocument& scene : m_sceneDocuments)
    {
        CreateLogicHandlers(*scene.document, false);
        CreateSummatorHandlers(*scene.document, scene.fileName);
    }
}

void CChapterLogic::CreateLogicHandlers(CLogicDocument& document, bool isChapterDocument)
{
    for (CLogicBlock* block : document.GetBlocks())
    {
        if (block->GetKind() == BlockKind::Object)
            m_game.GetQuestObjects().CreateQuestObjectFromBlock(*block, isChapterDocument);
        else if (block->GetKind() == BlockKind::Location)
            BindLocationBlock(m_game, *block);
        else if (auto handler = MakeHandler(m_game, *block))
            AddHandler(std::move(handler));
    }
}

void CChapterLogic::CreateSummatorHandlers(CLogicDocument& document, std::string_view fileName)
{
    for (CLogicSummatorBlock* block : document.GetBlocks<CLogicSummatorBlock>())
    {
        const std::optional<int> search = GetSummatorHiddenObjectIndex(*block);
        CLogicBlock* sceneBlock = search ? &FindHiddenObjectSceneBlock(m_game, fileName, *search) : nullptr;
        AddHandler(std::make_unique<CSummatorBlockHandler>(m_game, *block, sceneBlock));
    }
}

void CChapterLogic::AddHandler(std::unique_ptr<CPlainBlockHandler> handler)
{
    RegisterHandler(handler->GetBlock(), *handler);
    m_handlers.push_back(std::move(handler));
}

void CChapterLogic::RegisterHandler(const CLogicBlock& block, CLogicBlockHandler& handler)
{
    m_handlerOfBlock[&block] = &handler;
}

CLogicBlockHandler* CChapterLogic::FindHandlerOfBlock(const CLogicBlock& block) const
{
    const auto entry = m_handlerOfBlock.find(&block);
    return entry != m_handlerOfBlock.end() ? entry->second : nullptr;
}

CQuestObject* CChapterLogic::FindQuestObjectOfBlock(const CLogicBlock& block) const
{
    return FindHandler<CQuestObject>(block);
}

std::vector<CLogicDocument*> CChapterLogic::GetAllDocuments() const
{
    std::vector<CLogicDocument*> documents{m_document.get()};
    for (const SceneDocument& scene : m_sceneDocuments)
        documents.push_back(scene.document.get());
    return documents;
}

CLogicDocument* CChapterLogic::FindHiddenObjectDocument(std::string_view fileName) const
{
    for (const SceneDocument& scene : m_sceneDocuments)
    {
        if (scene.fileName.AsView() == fileName)
            return scene.document.get();
    }
    return nullptr;
}

CLocation* CChapterLogic::FindLocationOfFile(std::string_view placeFile) const
{
    const CString name = NormalizeResourcePath(placeFile);
    for (CLocation* location : m_game.GetLocations().GetAll())
    {
        if (location->GetPlace().GetName() == name)
            return location;
    }
    return nullptr;
}

int CChapterLogic::GetSaveIndex(const CLogicBlock* block) const
{
    const std::vector<CLogicBlock*> blocks = m_document->GetBlocks();
    const auto position = std::ranges::find(blocks, block);
    return position != blocks.end() ? static_cast<int>(position - blocks.begin()) : -1;
}

CLogicBlock* CChapterLogic::FindBySaveIndex(int index) const
{
    const std::vector<CLogicBlock*> blocks = m_document->GetBlocks();
    return index >= 0 && index < std::ssize(blocks) ? blocks[static_cast<size_t>(index)] : nullptr;
}

void CChapterLogic::SaveHandlerStates(CArchive& archive) const
{
    for (const CLogicDocument* document : GetAllDocuments())
    {
        const std::vector<CLogicBlock*> blocks = document->GetBlocks();
        for (const BlockKind kind :
             {BlockKind::ActionObject, BlockKind::Action, BlockKind::Summator, BlockKind::Memory})
        {
            for (const CLogicBlock* block : blocks)
            {
                if (CLogicBlockHandler* handler = block->GetKind() == kind ? FindHandlerOfBlock(*block) : nullptr)
                    handler->Serialize(archive);
            }
        }
    }
}

bool CChapterLogic::EvaluateCondition(const CLogicBlock& condition) const
{
    using LogicCondition::ObjectState;
    return LogicCondition::Evaluate(condition, [this](const CLogicObjectBlock& block) -> std::optional<ObjectState> {
        const CQuestObject* object = FindQuestObjectOfBlock(block);
        if (!object)
            return std::nullopt;
        return ObjectState{.active = object->enabled, .hidden = !object->IsVisible(), .found = object->found};
    });
}

void CChapterLogic::ApplyObjectInitFlags(const CLogicBlock& block, CQuestObject& object) const
{
    InitFlags current;
    current.Set(InitFlag::Visible, object.IsVisible());
    current.Set(InitFlag::Active, object.enabled);

    const InitFlags flags = LogicBlock::GetKeepFlags(block, current);
    object.GetPlaceObject().SetHidden(!flags.Has(InitFlag::Visible));
    object.enabled = flags.Has(InitFlag::Active);
}

CLogicBlock* GetTargetObjectBlock(const CLogicConnector& connection)
{
    CLogicBlock* target = &connection.GetTargetBlock();
    if (target->GetKind() == BlockKind::Condition)
    {
        const CLogicConnector* branch = LogicBlock::GetLinkedItem(target->Pin(ConditionPin::True), 0);
        if (!branch)
            branch = LogicBlock::GetLinkedItem(target->Pin(ConditionPin::False), 0);
        target = branch ? &branch->GetTargetBlock() : nullptr;
    }
    return CLogicObjectBlock::Cast(target);
}
