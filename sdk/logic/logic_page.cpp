#include "sdk/logic/logic_page.h"

#include "engine/core/packed_color.h"
#include "sdk/logic/connection_records.h"
#include "sdk/logic/file_version.h"
#include "sdk/logic/logic_document.h"

namespace LogicSDK
{
namespace
{

using Engine::CArchive;

constexpr size_t kMinCommentBytes = 21;
constexpr size_t kMinBlockBytes = 45;
constexpr size_t kMinAliasBytes = 28;

void SerializeAliases(CArchive& archive, CLogicBlock& block, uint32_t version)
{
    const size_t count = archive.SerializeCount<CLogicException>(block.GetAliases().size(), kMinAliasBytes);
    for (size_t index = 0; index < count; ++index)
    {
        CLogicBlock& alias = archive.IsReading() ? block.GetDocument().CreateAlias(block) : *block.GetAliases()[index];
        alias.Serialize(archive, version);
    }
}

} // namespace

void CLogicComment::Serialize(CArchive& archive)
{
    archive.Serialize(text, box);
    SerializePacked(archive, color);
}

CLogicPage::CLogicPage(CLogicDocument& document) : m_document(document), m_properties(document.GetSchema()) {}

void CLogicPage::Serialize(CArchive& archive, uint32_t version)
{
    uint32_t flagWord = isShown;
    archive.Serialize(m_properties, flagWord, name);
    isShown = flagWord & 1;

    if (version >= FileVersion::kComments)
        SerializeComments(archive);
    SerializeBlocks(archive, version);
    if (archive.IsReading())
        ReadConnections(archive, *this, version);
    else
        WriteConnections(archive, *this);
}

void CLogicPage::SerializeComments(CArchive& archive)
{
    const size_t count = archive.SerializeCount<CLogicException>(m_comments.size(), kMinCommentBytes);
    for (size_t index = 0; index < count; ++index)
        archive.Serialize(archive.IsReading() ? m_document.CreateComment(*this) : *m_comments[index]);
}

void CLogicPage::SerializeBlocks(CArchive& archive, uint32_t version)
{
    const size_t count = archive.SerializeCount<CLogicException>(m_blocks.size(), kMinBlockBytes);
    for (size_t index = 0; index < count; ++index)
    {
        if (archive.IsWriting())
            archive.Write(m_blocks[index]->GetKind());
        CLogicBlock& block = archive.IsReading() ? ReadBlockKind(archive, version) : *m_blocks[index];
        block.Serialize(archive, version);
        if (version >= FileVersion::kAliases)
            SerializeAliases(archive, block, version);
    }
}

CLogicBlock& CLogicPage::ReadBlockKind(CArchive& archive, uint32_t version)
{
    const int32_t kind = archive.ReadInt32();
    if (version >= FileVersion::kSpareBlockWord && version < FileVersion::kNoSpareFields)
        archive.ReadInt32();

    std::unique_ptr<CLogicBlock> block = m_document.CreateBlockOfKind(static_cast<BlockKind>(kind));
    if (!block)
        throw CLogicException("Unknown block kind %d", kind);
    return m_document.InsertBlock(*this, std::move(block));
}

} // namespace LogicSDK
