#pragma once

#include "engine/core/color.h"
#include "engine/core/flags.h"
#include "engine/geometry/vector.h"
#include "engine/reflection/custom_property_list.h"
#include "sdk/logic/logic_pin.h"

namespace LogicSDK
{

class CLogicBlockAlias;
class CLogicDocument;
class CLogicPage;

/// Only Reached means anything to the game; the others are kept for editors. The two placement marks belong to each
/// block and alias, the rest to the block alone.
enum class BlockMark : uint8_t
{
    EditorA = 0x1,
    PlacementA = 0x2,
    PlacementB = 0x4,
    /// Set in play, to be seen in a dump of the document.
    Reached = 0x8,
    EditorB = 0x10,
};

/// A node of the quest graph, or an alias of one; block_classes.h has the classes. An alias answers with the name and
/// the properties of its block. Destroying a block destroys its aliases and every connector that touches them.
class CLogicBlock
{
public:
    CLogicBlock(const CLogicBlock&) = delete;
    CLogicBlock& operator=(const CLogicBlock&) = delete;
    virtual ~CLogicBlock();

    /// BlockKind::None for an alias.
    BlockKind GetKind() const { return m_kind; }
    bool IsAlias() const { return &m_root != this; }
    /// The block that an alias stands for; else the block itself.
    CLogicBlock& GetRoot() const { return m_root; }
    const std::vector<std::unique_ptr<CLogicBlockAlias>>& GetAliases() const { return m_aliases; }

    CLogicDocument& GetDocument() const { return m_document; }
    /// Null until the block is inserted into a page.
    CLogicPage* GetPage() const { return m_root.m_page; }

    const Engine::CString& GetName() const { return m_root.m_name; }
    void SetName(std::string_view name) { m_root.m_name = name; }
    Engine::CCustomPropertyList& GetProperties() { return m_root.m_properties; }
    const Engine::CCustomPropertyList& GetProperties() const { return m_root.m_properties; }

    /// The pin of a role. Throws `CLogicException` when the block is of another kind.
    CLogicPin& Pin(PinRole role) const;
    /// Null for an index that the block does not have.
    CLogicPin* GetPin(int index) const;
    int GetPinCount() const { return static_cast<int>(m_pins.size()); }
    /// The connectors of all pins, pin by pin.
    std::vector<CLogicConnector*> GetAllOutgoing() const;
    std::vector<CLogicConnector*> GetAllIncoming() const;

    void MarkReached() { m_root.marks.Set(BlockMark::Reached); }

    /// Copies everything but the pins, the aliases and the selection.
    void CopyTo(CLogicBlock& other) const;
    /// The block's or alias's own record; the page stores the kind, the aliases and the connectors.
    void Serialize(Engine::CArchive& archive, uint32_t version);

    Engine::Flags<BlockMark> marks = BlockMark::EditorA;

    // Kept for editors.
    Engine::CVector2 position;
    Engine::CColor color{1.0f, 1.0f, 1.0f, 1.0f};
    int32_t tag = 0;
    bool isSelected = false;

protected:
    /// `root` is null for a block that is no alias.
    CLogicBlock(CLogicDocument& document, BlockKind kind, int pinCount, CLogicBlock* root = nullptr);

private:
    friend class CLogicDocument;

    void SerializeSharedMarks(Engine::CArchive& archive);
    void SerializeMark(Engine::CArchive& archive, BlockMark mark);

    CLogicDocument& m_document;
    CLogicBlock& m_root;
    CLogicPage* m_page = nullptr;
    BlockKind m_kind;
    Engine::CString m_name;
    Engine::CCustomPropertyList m_properties;
    std::vector<std::unique_ptr<CLogicPin>> m_pins;
    std::vector<std::unique_ptr<CLogicBlockAlias>> m_aliases;
};

/// A further placement of a block on its page, with pins of its own to draw connectors to.
class CLogicBlockAlias final : public CLogicBlock
{
public:
    explicit CLogicBlockAlias(CLogicBlock& root)
        : CLogicBlock(root.GetDocument(), BlockKind::None, root.GetPinCount(), &root)
    {
    }
};

} // namespace LogicSDK
