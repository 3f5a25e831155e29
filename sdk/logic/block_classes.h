#pragma once

#include "sdk/logic/logic_block.h"

namespace LogicSDK
{

/// What the block classes have in common. The last pin tells the kind and the number of pins.
template <class Block, auto kLastPin>
class CLogicBlockOf : public CLogicBlock
{
public:
    static constexpr BlockKind kKind = PinRole(kLastPin).kind;

    explicit CLogicBlockOf(CLogicDocument& document) : CLogicBlock(document, kKind, PinRole(kLastPin).index + 1) {}

    /// Null for null, for a block of another class and for an alias.
    static Block* Cast(CLogicBlock* block) { return IsOne(block) ? static_cast<Block*>(block) : nullptr; }
    static const Block* Cast(const CLogicBlock* block)
    {
        return IsOne(block) ? static_cast<const Block*>(block) : nullptr;
    }

private:
    static bool IsOne(const CLogicBlock* block) { return block && block->GetKind() == kKind; }
};

/// A thing in a scene that can be clicked, shown, hidden or picked up.
class CLogicObjectBlock final : public CLogicBlockOf<CLogicObjectBlock, ObjectPin::Tested>
{
public:
    using CLogicBlockOf::CLogicBlockOf;
};

/// A click on an object, or the use of an inventory object on it.
class CLogicActionBlock final : public CLogicBlockOf<CLogicActionBlock, ActionPin::Consequences>
{
public:
    using CLogicBlockOf::CLogicBlockOf;
};

/// A mini-game, a lock or a hidden-object search.
class CLogicActionObjectBlock final : public CLogicBlockOf<CLogicActionObjectBlock, ActionObjectPin::Input>
{
public:
    using CLogicBlockOf::CLogicBlockOf;
};

/// Fires when all of its inputs have fired, or whenever one does.
class CLogicSummatorBlock final : public CLogicBlockOf<CLogicSummatorBlock, SummatorPin::Output>
{
public:
    using CLogicBlockOf::CLogicBlockOf;
};

/// A place that the player can move to.
class CLogicLocationBlock final : public CLogicBlockOf<CLogicLocationBlock, LocationPin::Output>
{
public:
    using CLogicBlockOf::CLogicBlockOf;
};

/// A line of text, or the words of a person.
class CLogicMessageBlock final : public CLogicBlockOf<CLogicMessageBlock, MessagePin::Output>
{
public:
    using CLogicBlockOf::CLogicBlockOf;
};

/// Stands for two summators, see CLogicDocument::RewriteConnectors.
class CLogicCounterBlock final : public CLogicBlockOf<CLogicCounterBlock, CounterPin::Each>
{
public:
    using CLogicBlockOf::CLogicBlockOf;
};

/// Branches on the state of objects.
class CLogicConditionBlock final : public CLogicBlockOf<CLogicConditionBlock, ConditionPin::Tests>
{
public:
    using CLogicBlockOf::CLogicBlockOf;
};

/// Fires when the chapter or a search starts.
class CLogicInitBlock final : public CLogicBlockOf<CLogicInitBlock, InitPin::Output>
{
public:
    using CLogicBlockOf::CLogicBlockOf;
};

/// Ends the chapter or a search.
class CLogicTerminatorBlock final : public CLogicBlockOf<CLogicTerminatorBlock, TerminatorPin::Input>
{
public:
    using CLogicBlockOf::CLogicBlockOf;
};

/// Tells the first event, or every n-th, from the others.
class CLogicMemoryBlock final : public CLogicBlockOf<CLogicMemoryBlock, MemoryPin::Other>
{
public:
    using CLogicBlockOf::CLogicBlockOf;
};

/// The name of the class of that kind; empty when there is none.
std::string_view GetBlockClassName(BlockKind kind);

} // namespace LogicSDK
