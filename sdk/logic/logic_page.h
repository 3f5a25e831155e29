#pragma once

#include "sdk/logic/logic_block.h"

#include <array>

namespace LogicSDK
{

/// A note that an editor shows on a page.
struct CLogicComment
{
    void Serialize(Engine::CArchive& archive);

    Engine::CString text;
    std::array<int32_t, 4> box{};
    Engine::CColor color = Engine::CColor::FromRGBA(Engine::PackRGBA(66, 235, 255, 208));
};

/// A sheet of blocks. Files cannot hold a connector between two pages: writing logs it and leaves it out.
/// Blocks and comments are added and deleted through the document.
class CLogicPage
{
public:
    explicit CLogicPage(CLogicDocument& document);

    CLogicDocument& GetDocument() const { return m_document; }
    const std::vector<std::unique_ptr<CLogicBlock>>& GetBlocks() const { return m_blocks; }
    const std::vector<std::unique_ptr<CLogicComment>>& GetComments() const { return m_comments; }
    Engine::CCustomPropertyList& GetProperties() { return m_properties; }

    /// Reading needs an empty page.
    void Serialize(Engine::CArchive& archive, uint32_t version);

    // Kept for editors.
    Engine::CString name;
    bool isShown = true;

private:
    friend class CLogicDocument;

    void SerializeComments(Engine::CArchive& archive);
    void SerializeBlocks(Engine::CArchive& archive, uint32_t version);
    CLogicBlock& ReadBlockKind(Engine::CArchive& archive, uint32_t version);

    CLogicDocument& m_document;
    Engine::CCustomPropertyList m_properties;
    std::vector<std::unique_ptr<CLogicComment>> m_comments;
    std::vector<std::unique_ptr<CLogicBlock>> m_blocks;
};

} // namespace LogicSDK
