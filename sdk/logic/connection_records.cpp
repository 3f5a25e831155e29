#include "sdk/logic/connection_records.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "sdk/logic/file_version.h"
#include "sdk/logic/logic_document.h"

#include <algorithm>
#include <unordered_map>

namespace LogicSDK
{
namespace
{

using Engine::CArchive;

/// In place of an alias index.
constexpr int32_t kBlockItself = -1;
constexpr uint32_t kPropertiesChunk = 0xCDCD;
constexpr size_t kMinConnectionBytes = 40;

/// What stands before a connector's own record.
struct ConnectionHead
{
    void Serialize(CArchive& archive, uint32_t version)
    {
        const bool hasAliases = version >= FileVersion::kAliases;
        if (hasAliases)
            archive.Serialize(sourceAlias);
        archive.Serialize(targetBlock);
        if (hasAliases)
            archive.Serialize(targetAlias);
        archive.Serialize(targetPin, shapeKind, value);
    }

    int32_t sourceAlias = kBlockItself;
    int32_t targetBlock = 0;
    int32_t targetAlias = kBlockItself;
    int32_t targetPin = 0;
    int32_t shapeKind = 0;
    int32_t value = 0;
};

using BlockNumbers = std::unordered_map<const CLogicBlock*, int32_t>;

int32_t AliasIndexOf(const CLogicPin& pin)
{
    const auto& aliases = pin.GetBlock().GetAliases();
    for (int32_t index = 0; index < std::ssize(aliases); ++index)
    {
        if (aliases[index].get() == &pin.GetOwner())
            return index;
    }
    return kBlockItself;
}

bool StaysOnPage(const CLogicConnector* connector)
{
    return connector->GetSourceBlock().GetPage() == connector->GetTargetBlock().GetPage();
}

std::vector<CLogicConnector*> StorableOutgoing(const CLogicPin& pin)
{
    std::vector<CLogicConnector*> storable;
    for (CLogicConnector* connector : pin.GetOutgoing())
    {
        if (StaysOnPage(connector))
            storable.push_back(connector);
        else
            Engine::CLog::Instance().WriteLine("The connector from '%s' to '%s' leaves its page and is not written",
                                               pin.GetBlock().GetName(), connector->GetTargetBlock().GetName());
    }
    return storable;
}

void WritePin(CArchive& archive, const CLogicPin& pin, const BlockNumbers& numbers)
{
    const std::vector<CLogicConnector*> outgoing = StorableOutgoing(pin);
    archive.WriteInt32(static_cast<int32_t>(std::ranges::count_if(pin.GetIncoming(), &StaysOnPage)));
    archive.WriteInt32(static_cast<int32_t>(outgoing.size()));

    archive.SerializeCount(outgoing.size(), kMinConnectionBytes);
    for (CLogicConnector* connector : outgoing)
    {
        const CLogicPin& target = connector->GetTargetPin();
        ConnectionHead head{AliasIndexOf(connector->GetSourcePin()),
                            numbers.at(&target.GetBlock()),
                            AliasIndexOf(target),
                            target.GetIndex(),
                            connector->shape.GetKind(),
                            connector->value};
        head.Serialize(archive, FileVersion::kCurrent);
        connector->Serialize(archive, FileVersion::kCurrent);
    }
}

/// Older files know fewer pins.
int CountStoredPins(const CLogicBlock& block, uint32_t version)
{
    const BlockKind kind = block.GetKind();
    const bool lacksLastPin = (kind == BlockKind::Object && version < FileVersion::kObjectTestedPin) ||
                              (kind == BlockKind::Message && version < FileVersion::kMessageOutput) ||
                              (kind == BlockKind::Location && version < FileVersion::kLocationOutput);
    return block.GetPinCount() - (lacksLastPin ? 1 : 0);
}

void SkipPinRecord(CArchive& archive, uint32_t version)
{
    if (version >= FileVersion::kPinCounts)
    {
        int32_t incomingCount = 0;
        int32_t outgoingCount = 0;
        archive.Serialize(incomingCount, outgoingCount);
    }
    else if (version < FileVersion::kNoSpareFields)
    {
        if (archive.ReadChunkHeader().id != kPropertiesChunk)
            throw CLogicException("Custom properties chunk expected");
        if (archive.ReadInt32() != 0)
            throw CLogicException("Invalid number of custom properties");
    }
}

template <class Item>
const CLogicBlock& ItemAt(const std::vector<Item>& items, int32_t index, const char* what)
{
    if (index < 0 || index >= std::ssize(items))
        throw CLogicException("Connector refers to %s %d, which does not exist", what, index);
    return *items[index];
}

CLogicPin& FindPin(const CLogicBlock& block, int32_t alias, int32_t index)
{
    CLogicPin* pin = (alias == kBlockItself ? block : ItemAt(block.GetAliases(), alias, "alias")).GetPin(index);
    if (!pin)
        throw CLogicException("Connector refers to pin %d of block '%s', which does not exist", index, block.GetName());
    return *pin;
}

void ReadPin(CArchive& archive, const CLogicBlock& block, int pinIndex, uint32_t version)
{
    SkipPinRecord(archive, version);
    const size_t count = archive.SerializeCount<CLogicException>(0, kMinConnectionBytes);
    for (size_t index = 0; index < count; ++index)
    {
        ConnectionHead head;
        head.Serialize(archive, version);
        const CLogicBlock& targetBlock = ItemAt(block.GetPage()->GetBlocks(), head.targetBlock, "block");
        CLogicPin& source = FindPin(block, head.sourceAlias, pinIndex);
        CLogicPin& target = FindPin(targetBlock, head.targetAlias, head.targetPin);
        block.GetDocument().CreateConnector(source, target, head.shapeKind, head.value).Serialize(archive, version);
    }
}

} // namespace

void WriteConnections(CArchive& archive, const CLogicPage& page)
{
    BlockNumbers numbers;
    for (const auto& block : page.GetBlocks())
        numbers.emplace(block.get(), static_cast<int32_t>(numbers.size()));

    for (const auto& block : page.GetBlocks())
    {
        for (int index = 0; index < block->GetPinCount(); ++index)
            WritePin(archive, *block->GetPin(index), numbers);
    }
}

void ReadConnections(CArchive& archive, const CLogicPage& page, uint32_t version)
{
    for (const auto& block : page.GetBlocks())
    {
        for (int index = 0; index < CountStoredPins(*block, version); ++index)
            ReadPin(archive, *block, index, version);
    }
}

} // namespace LogicSDK
