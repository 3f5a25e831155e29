#pragma once

#include "engine/reflection/property_type_registry.h"
#include "sdk/logic/block_classes.h"
#include "sdk/logic/logic_connector.h"
#include "sdk/logic/logic_page.h"

#include <functional>

namespace LogicSDK
{

class CLogicBaseController;

/// The quest graph of a chapter or of a hidden-object scene: the contents of a ".logic" file. It owns its pages with
/// everything on them.
///
/// The game reads a document, folds its aliases (MergeAliasConnectors, RemoveAllChildren) and, for the chapter's own
/// document, later runs RewriteConnectors and ConnectMessagePersons.
class CLogicDocument
{
public:
    static constexpr int kAppend = -1;

    /// Empty, with the controller that permits nothing.
    CLogicDocument();
    CLogicDocument(const CLogicDocument&) = delete;
    CLogicDocument& operator=(const CLogicDocument&) = delete;
    virtual ~CLogicDocument();

    /// Reads or writes the whole file. Reading replaces the contents; a file that is no logic document throws
    /// `CLogicException`, one that is cut short `CException`, and what was read until then stays.
    void Serialize(Engine::CArchive& archive);
    /// Deletes all pages.
    void Clear();

    CLogicBaseController& GetController() const { return *m_controller; }
    /// The controller's class must be registered by name.
    void SetController(std::unique_ptr<CLogicBaseController> controller);

    Engine::CPropertyTypeRegistry& GetSchema() { return m_schema; }
    Engine::CCustomPropertyList& GetProperties() { return m_properties; }
    /// Shows every property list once: the document's, then for each page its own, its blocks' and its connectors'.
    void VisitProperties(const std::function<void(Engine::CCustomPropertyList&)>& visit);

    const std::vector<std::unique_ptr<CLogicPage>>& GetPages() const { return m_pages; }
    /// Appends a page.
    CLogicPage& CreatePage();
    void DeletePage(CLogicPage& page);
    CLogicComment& CreateComment(CLogicPage& page);
    void DeleteComment(CLogicPage& page, CLogicComment& comment);

    /// All blocks in page order, without aliases. A block's position here identifies it in saved games.
    std::vector<CLogicBlock*> GetBlocks() const;
    /// Those of one class.
    template <class Block>
    std::vector<Block*> GetBlocks() const
    {
        std::vector<Block*> blocks;
        for (CLogicBlock* block : GetBlocks())
        {
            if (Block* typed = Block::Cast(block))
                blocks.push_back(typed);
        }
        return blocks;
    }

    /// A block that is on no page yet. It must not outlive the document.
    template <class Block>
    std::unique_ptr<Block> CreateBlock()
    {
        return std::make_unique<Block>(*this);
    }
    /// Null for a kind that no class has.
    std::unique_ptr<CLogicBlock> CreateBlockOfKind(BlockKind kind);
    CLogicBlock& InsertBlock(CLogicPage& page, std::unique_ptr<CLogicBlock> block, int index = kAppend);
    std::unique_ptr<CLogicBlock> RemoveBlockAt(CLogicPage& page, int index);
    CLogicBlockAlias& CreateAlias(CLogicBlock& block);
    /// Deletes an alias, or a block of a page, with its connectors.
    void DeleteBlock(CLogicBlock& block);

    /// Joins two pins without asking the controller, and leaves the ports unset.
    CLogicConnector& CreateConnector(CLogicPin& source, CLogicPin& target,
                                     int shapeKind = CLogicConnectorShape::kStraight, int32_t value = 0);
    void DeleteConnector(CLogicConnector& connector);

    /// Moves the connectors of every alias to its block, behind the block's own.
    void MergeAliasConnectors();
    /// Deletes every alias.
    void RemoveAllChildren();
    /// Replaces every counter block by two summators at the end of its page: "<name>_OR" fires for each input and
    /// "<name>_AND" when all have come. Connectors that the controller refuses are dropped.
    void RewriteConnectors();

    /// The controller's validation reports through these. An editor overrides them.
    virtual void ReportBlockError(CLogicBlock&, std::string_view) {}
    virtual void ReportConnectorError(CLogicConnector&, std::string_view) {}
    virtual void ClearConnectorError(CLogicConnector&) {}
    virtual void ClearBlockError(CLogicBlock&) {}

    // Kept for editors.
    std::vector<Engine::CString> strings;
    float viewZoom = 1.0f;
    Engine::CVector2 viewScroll;
    CLogicPage* activePage = nullptr;

private:
    void SerializeController(Engine::CArchive& archive);
    void SerializeView(Engine::CArchive& archive, uint32_t version, int32_t& activePageIndex);
    int32_t GetActivePageIndex() const;
    void SetActivePageIndex(int32_t index);

    Engine::CPropertyTypeRegistry m_schema;
    Engine::CCustomPropertyList m_properties{m_schema};
    std::unique_ptr<CLogicBaseController> m_controller;
    std::vector<std::unique_ptr<CLogicPage>> m_pages;
};

/// Registers the controller classes. May be called more than once.
void RegisterLogic();

} // namespace LogicSDK
