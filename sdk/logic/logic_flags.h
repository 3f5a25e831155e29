#pragma once

#include "engine/core/flags.h"

#include <cstdint>

// The values of the enumeration and flag properties of blocks and connectors.

namespace LogicSDK
{

/// "ConnectorFlags": what a connector does to the block that it leads to.
enum class ConnectorFlag : int32_t
{
    Activate = 0x1,
    /// Into a lock: skips it.
    Deactivate = 0x2,
    Hide = 0x4,
    Show = 0x8,
    Pickup = 0x10,
    CountUp = 0x20,
    CountDown = 0x40,
    MoveToLocation = 0x80,
    /// These four set and clear the ActionObjectFlag bits of a mini-game or lock.
    EnableBlock = 0x200,
    DisableBlock = 0x400,
    SetSecondOption = 0x800,
    ClearSecondOption = 0x1000,
    StartMiniGame = 0x2000,
};

/// "ActionFlags": what an action does to the objects involved in it.
enum class ActionFlag : int32_t
{
    HideSelected = 0x1,
    HideClicked = 0x2,
    DeactivateClicked = 0x4,
};

/// "InitFlags" of an object block.
enum class InitFlag : int32_t
{
    Active = 0x1,
    Visible = 0x2,
};

/// "LocationInitFlags".
enum class LocationInitFlag : int32_t
{
    Active = 0x1,
};

/// "ActionObjectType". MiniGame outranks Controller; a block with neither is a hidden-object search.
enum class ActionObjectType : int32_t
{
    MiniGame = 0x1,
    HiddenObjectScene = 0x2,
    Controller = 0x4,
};

/// "ActionObjectFlags".
enum class ActionObjectFlag : int32_t
{
    Enabled = 0x1,
    SecondOption = 0x2,
};

/// "SummatorType".
enum class SummatorType : int32_t
{
    And = 0x1,
    Or = 0x2,
};

/// "ConditionBlockOperation" and "ConditionConnectorOperation".
enum class ConditionOperation : int32_t
{
    All = 0x1,
    Any = 0x2,
};

/// "ConditionConnectorFlags". Visible and Hidden lie the other way round than ConnectorFlag's Show and Hide.
enum class ConditionFlag : int32_t
{
    Active = 0x1,
    Inactive = 0x2,
    Visible = 0x4,
    Hidden = 0x8,
    Found = 0x10,
    NotFound = 0x20,
};

using ConnectorFlags = Engine::Flags<ConnectorFlag>;
using ActionFlags = Engine::Flags<ActionFlag>;
using InitFlags = Engine::Flags<InitFlag>;
using ConditionFlags = Engine::Flags<ConditionFlag>;

} // namespace LogicSDK
