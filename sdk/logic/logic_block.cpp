#include "sdk/logic/logic_block.h"

#include "engine/core/packed_color.h"
#include "sdk/logic/file_version.h"
#include "sdk/logic/logic_document.h"

namespace LogicSDK
{
namespace
{

using Connectors = std::vector<CLogicConnector*>;

Connectors CollectOverPins(const CLogicBlock& block, Connectors (CLogicPin::*connectorsOf)() const)
{
    Connectors all;
    for (int index = 0; index < block.GetPinCount(); ++index)
    {
        const Connectors ofPin = (block.GetPin(index)->*connectorsOf)();
        all.insert(all.end(), ofPin.begin(), ofPin.end());
    }
    return all;
}

} // namespace

CLogicBlock::CLogicBlock(CLogicDocument& document, BlockKind kind, int pinCount, CLogicBlock* root)
    : m_document(document), m_root(root ? *root : *this), m_kind(kind), m_properties(document.GetSchema())
{
    for (int index = 0; index < pinCount; ++index)
        m_pins.push_back(std::make_unique<CLogicPin>(*this, index));
}

CLogicBlock::~CLogicBlock() = default;

CLogicPin& CLogicBlock::Pin(PinRole role) const
{
    if (m_root.m_kind != role.kind)
        throw CLogicException("Block '%s' is not a %s", GetName(), GetBlockClassName(role.kind));
    return *m_pins[role.index];
}

CLogicPin* CLogicBlock::GetPin(int index) const
{
    return index >= 0 && index < GetPinCount() ? m_pins[index].get() : nullptr;
}

Connectors CLogicBlock::GetAllOutgoing() const
{
    return CollectOverPins(*this, &CLogicPin::GetOutgoing);
}

Connectors CLogicBlock::GetAllIncoming() const
{
    return CollectOverPins(*this, &CLogicPin::GetIncoming);
}

void CLogicBlock::CopyTo(CLogicBlock& other) const
{
    other.m_name = m_name;
    other.marks = marks;
    other.position = position;
    other.tag = tag;
    other.color = color;
    other.m_properties.CopyFrom(m_properties);
}

void CLogicBlock::Serialize(Engine::CArchive& archive, uint32_t version)
{
    if (IsAlias())
    {
        uint32_t reserved = 0;
        archive.Serialize(position.x, position.y, reserved);
    }
    else
    {
        archive.Serialize(m_name, position.x, position.y);
        SerializeSharedMarks(archive);
    }

    SerializeMark(archive, BlockMark::PlacementA);
    SerializeMark(archive, BlockMark::PlacementB);
    archive.Serialize(tag);
    if (!IsAlias())
    {
        archive.Serialize(m_properties);
        if (version >= FileVersion::kColors)
            SerializePacked(archive, color);
    }
    if (version >= FileVersion::kSelection)
        archive.SerializeBool32(isSelected);
}

void CLogicBlock::SerializeSharedMarks(Engine::CArchive& archive)
{
    constexpr BlockMark kStoredBits[] = {BlockMark::EditorA, BlockMark::EditorB, BlockMark::Reached};

    uint32_t packed = 0;
    for (size_t bit = 0; bit < std::size(kStoredBits); ++bit)
        packed |= uint32_t{marks.Has(kStoredBits[bit])} << bit;
    archive.Serialize(packed);
    for (size_t bit = 0; bit < std::size(kStoredBits); ++bit)
        marks.Set(kStoredBits[bit], packed >> bit & 1);
}

void CLogicBlock::SerializeMark(Engine::CArchive& archive, BlockMark mark)
{
    bool isSet = marks.Has(mark);
    archive.SerializeBool32(isSet);
    marks.Set(mark, isSet);
}

} // namespace LogicSDK
