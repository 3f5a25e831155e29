#include "sdk/logic/logic_document.h"

#include "sdk/logic/block_iterator.h"
#include "sdk/logic/null_controller.h"

#include <algorithm>

namespace LogicSDK
{
namespace
{

template <class Owned>
void EraseOwned(std::vector<std::unique_ptr<Owned>>& owners, const void* item)
{
    const auto found = std::ranges::find_if(owners, [item](const auto& owner) { return owner.get() == item; });
    if (found != owners.end())
        owners.erase(found);
}

} // namespace

CLogicDocument::CLogicDocument() : m_controller(std::make_unique<CLogicNullController>(this)) {}

CLogicDocument::~CLogicDocument() = default;

void CLogicDocument::Clear()
{
    while (!m_pages.empty())
        DeletePage(*m_pages.back());
}

void CLogicDocument::SetController(std::unique_ptr<CLogicBaseController> controller)
{
    m_controller = std::move(controller);
}

void CLogicDocument::VisitProperties(const std::function<void(Engine::CCustomPropertyList&)>& visit)
{
    visit(m_properties);
    for (const auto& page : m_pages)
    {
        visit(page->GetProperties());
        for (const auto& block : page->GetBlocks())
            visit(block->GetProperties());
        for (const auto& block : page->GetBlocks())
        {
            for (CLogicConnector* connector : block->GetAllOutgoing())
                visit(connector->GetProperties());
        }
    }
}

CLogicPage& CLogicDocument::CreatePage()
{
    return *m_pages.emplace_back(std::make_unique<CLogicPage>(*this));
}

void CLogicDocument::DeletePage(CLogicPage& page)
{
    if (activePage == &page)
        activePage = nullptr;
    EraseOwned(m_pages, &page);
}

CLogicComment& CLogicDocument::CreateComment(CLogicPage& page)
{
    return *page.m_comments.emplace_back(std::make_unique<CLogicComment>());
}

void CLogicDocument::DeleteComment(CLogicPage& page, CLogicComment& comment)
{
    EraseOwned(page.m_comments, &comment);
}

std::vector<CLogicBlock*> CLogicDocument::GetBlocks() const
{
    std::vector<CLogicBlock*> blocks;
    for (CLogicBlockIterator walk(*this); walk.Next();)
        blocks.push_back(&walk.Current());
    return blocks;
}

CLogicBlock& CLogicDocument::InsertBlock(CLogicPage& page, std::unique_ptr<CLogicBlock> block, int index)
{
    auto& blocks = page.m_blocks;
    const bool appends = index < 0 || index > std::ssize(blocks);
    block->m_page = &page;
    return **blocks.insert(appends ? blocks.end() : blocks.begin() + index, std::move(block));
}

std::unique_ptr<CLogicBlock> CLogicDocument::RemoveBlockAt(CLogicPage& page, int index)
{
    std::unique_ptr<CLogicBlock> block = std::move(page.m_blocks.at(index));
    page.m_blocks.erase(page.m_blocks.begin() + index);
    block->m_page = nullptr;
    return block;
}

CLogicBlockAlias& CLogicDocument::CreateAlias(CLogicBlock& block)
{
    CLogicBlock& root = block.GetRoot();
    return *root.m_aliases.emplace_back(std::make_unique<CLogicBlockAlias>(root));
}

void CLogicDocument::DeleteBlock(CLogicBlock& block)
{
    if (block.IsAlias())
        EraseOwned(block.GetRoot().m_aliases, &block);
    else if (block.m_page)
        EraseOwned(block.m_page->m_blocks, &block);
}

CLogicConnector& CLogicDocument::CreateConnector(CLogicPin& source, CLogicPin& target, int shapeKind, int32_t value)
{
    return source.Attach(std::make_unique<CLogicConnector>(source, target, shapeKind, value));
}

void CLogicDocument::DeleteConnector(CLogicConnector& connector)
{
    CLogicPin::Delete(connector);
}

void CLogicDocument::MergeAliasConnectors()
{
    for (const CLogicBlock* block : GetBlocks())
    {
        for (const auto& alias : block->GetAliases())
        {
            for (int index = 0; index < block->GetPinCount(); ++index)
                alias->GetPin(index)->HandConnectorsTo(*block->GetPin(index));
        }
    }
}

void CLogicDocument::RemoveAllChildren()
{
    for (CLogicBlock* block : GetBlocks())
        block->m_aliases.clear();
}

} // namespace LogicSDK
