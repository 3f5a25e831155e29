#pragma once

#include <cstdint>

// The kinds of blocks and what each of their pins is for. All these numbers are stored in files.

namespace LogicSDK
{

enum class BlockKind : int32_t
{
    /// What an alias answers.
    None = -1,
    Object = 1,
    Action = 2,
    ActionObject = 3,
    Summator = 4,
    Location = 5,
    Message = 6,
    Counter = 7,
    Condition = 9,
    Init = 10,
    Terminator = 11,
    Memory = 12,
};

enum class ObjectPin
{
    /// Out: to the actions that using this object from the inventory starts. The connectors that bring a person on
    /// and off stage come in here.
    Uses,
    /// In: from the actions that a click on this object starts.
    Actions,
    /// In: consequences that show, hide, pick up or count this object.
    Input,
    /// In: from the conditions that test this object.
    Tested,
};

enum class ActionPin
{
    /// In: from the inventory object that must be applied. With one, a plain click does not start the action.
    Item,
    /// Out: to the objects that the action applies to.
    Targets,
    /// Out.
    Consequences,
};

/// A mini-game, a lock or a hidden-object search.
enum class ActionObjectPin
{
    /// In: from actions that apply to the block. Not used in play.
    Actions,
    /// Out: fired when it is won.
    Consequences,
    Input,
};

enum class SummatorPin
{
    /// In: the terms to collect.
    Input,
    Output,
};

enum class LocationPin
{
    Input,
    Output,
};

enum class MessagePin
{
    Input,
    /// Out: fired when the message closes.
    Output,
};

enum class CounterPin
{
    /// In: from the blocks that yield the counted objects.
    Input,
    /// Out: fired when all have come.
    All,
    /// Out: fired for each one. Its first connector leads to the object that holds the count.
    Each,
};

enum class ConditionPin
{
    True,
    False,
    Input,
    /// Out: to the objects whose state is tested.
    Tests,
};

enum class InitPin
{
    Output,
};

enum class TerminatorPin
{
    Input,
};

enum class MemoryPin
{
    Input,
    /// Out: fired on the first event, or on every "MaxCounter"-th.
    First,
    /// Out: fired on all the others.
    Other,
};

/// The kind of block that has the pins of a role enumeration.
template <class Role>
inline constexpr BlockKind kKindWithRole = BlockKind::None;
template <>
inline constexpr BlockKind kKindWithRole<ObjectPin> = BlockKind::Object;
template <>
inline constexpr BlockKind kKindWithRole<ActionPin> = BlockKind::Action;
template <>
inline constexpr BlockKind kKindWithRole<ActionObjectPin> = BlockKind::ActionObject;
template <>
inline constexpr BlockKind kKindWithRole<SummatorPin> = BlockKind::Summator;
template <>
inline constexpr BlockKind kKindWithRole<LocationPin> = BlockKind::Location;
template <>
inline constexpr BlockKind kKindWithRole<MessagePin> = BlockKind::Message;
template <>
inline constexpr BlockKind kKindWithRole<CounterPin> = BlockKind::Counter;
template <>
inline constexpr BlockKind kKindWithRole<ConditionPin> = BlockKind::Condition;
template <>
inline constexpr BlockKind kKindWithRole<InitPin> = BlockKind::Init;
template <>
inline constexpr BlockKind kKindWithRole<TerminatorPin> = BlockKind::Terminator;
template <>
inline constexpr BlockKind kKindWithRole<MemoryPin> = BlockKind::Memory;

/// One pin of one kind of block. Any of the enumerations above converts to it.
struct PinRole
{
    template <class Role>
    requires(kKindWithRole<Role> != BlockKind::None) constexpr PinRole(Role role)
        : kind(kKindWithRole<Role>), index(static_cast<int>(role))
    {
    }

    BlockKind kind;
    int index;
};

} // namespace LogicSDK
