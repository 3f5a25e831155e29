#include "sdk/logic/block_classes.h"

#include "sdk/logic/logic_document.h"

#include <algorithm>

namespace LogicSDK
{
namespace
{

struct BlockClass
{
    std::string_view name;
    BlockKind kind;
    std::unique_ptr<CLogicBlock> (*create)(CLogicDocument&);
};

template <class Block>
constexpr BlockClass Describe(std::string_view name)
{
    return {name, Block::kKind,
            [](CLogicDocument& document) -> std::unique_ptr<CLogicBlock> { return document.CreateBlock<Block>(); }};
}

constexpr BlockClass kBlockClasses[] = {
    Describe<CLogicActionBlock>("CLogicActionBlock"),
    Describe<CLogicObjectBlock>("CLogicObjectBlock"),
    Describe<CLogicActionObjectBlock>("CLogicActionObjectBlock"),
    Describe<CLogicSummatorBlock>("CLogicSummatorBlock"),
    Describe<CLogicLocationBlock>("CLogicLocationBlock"),
    Describe<CLogicMessageBlock>("CLogicMessageBlock"),
    Describe<CLogicCounterBlock>("CLogicCounterBlock"),
    Describe<CLogicConditionBlock>("CLogicConditionBlock"),
    Describe<CLogicInitBlock>("CLogicInitBlock"),
    Describe<CLogicTerminatorBlock>("CLogicTerminatorBlock"),
    Describe<CLogicMemoryBlock>("CLogicMemoryBlock"),
};

const BlockClass* FindBlockClass(BlockKind kind)
{
    const auto* found = std::ranges::find(kBlockClasses, kind, &BlockClass::kind);
    return found == std::end(kBlockClasses) ? nullptr : found;
}

} // namespace

std::string_view GetBlockClassName(BlockKind kind)
{
    const BlockClass* blockClass = FindBlockClass(kind);
    return blockClass ? blockClass->name : std::string_view();
}

std::unique_ptr<CLogicBlock> CLogicDocument::CreateBlockOfKind(BlockKind kind)
{
    const BlockClass* blockClass = FindBlockClass(kind);
    return blockClass ? blockClass->create(*this) : nullptr;
}

} // namespace LogicSDK
