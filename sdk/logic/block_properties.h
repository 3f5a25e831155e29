#pragma once

#include "sdk/logic/logic_block.h"
#include "sdk/logic/logic_connector.h"
#include "sdk/logic/logic_flags.h"

namespace LogicSDK
{

/// The properties that this library reads or writes. The game knows many more.
namespace PropertyName
{
constexpr std::string_view kActionFlags = "ActionFlags";
constexpr std::string_view kActionObjectFlags = "ActionObjectFlags";
constexpr std::string_view kActionObjectType = "ActionObjectType";
constexpr std::string_view kConditionBlockOperation = "ConditionBlockOperation";
constexpr std::string_view kConditionConnectorFlags = "ConditionConnectorFlags";
constexpr std::string_view kConditionConnectorOperation = "ConditionConnectorOperation";
constexpr std::string_view kConnectorFlags = "ConnectorFlags";
constexpr std::string_view kDelay = "Delay";
constexpr std::string_view kDontWaitForPickup = "TriggerDontWaitForPickup";
constexpr std::string_view kFadeTime = "FadeTime";
constexpr std::string_view kHiddenObjectIndex = "HiddenObjectIndex";
constexpr std::string_view kInitFlags = "InitFlags";
constexpr std::string_view kKeepFlags = "KeepFlags";
constexpr std::string_view kLocationInitFlags = "LocationInitFlags";
constexpr std::string_view kPerson = "PersonPlaceObject";
constexpr std::string_view kPersonDelay = "PersonDialogDelay";
constexpr std::string_view kPlaceObject = "PlaceObject";
constexpr std::string_view kSecondPerson = "Person2PlaceObject";
constexpr std::string_view kSummatorType = "SummatorType";
} // namespace PropertyName

[[noreturn]] void ThrowWrongPropertyType(std::string_view name);

/// Null when the property is missing. One of another type throws a `CException` that names it.
template <class T>
const T* FindProperty(const Engine::CSettings& properties, std::string_view name)
{
    const Engine::Reflection::CValue* value = properties.Find(name);
    if (value && !value->Is<T>())
        ThrowWrongPropertyType(name);
    return value ? value->TryGet<T>() : nullptr;
}

/// The stored forms of the values of logic_flags.h.
template <class Enum>
Engine::EnumValue AsEnum(Enum value)
{
    return {static_cast<int>(value)};
}

template <class Enum>
Engine::FlagsValue AsFlags(Engine::Flags<Enum> flags)
{
    return {flags.Bits()};
}

void SetSummatorType(CLogicBlock& block, SummatorType type);
void SetConnectorFlags(CLogicConnector& connector, ConnectorFlags flags);

} // namespace LogicSDK

/// Typed reads of the properties of blocks and connectors. One that is stored with another type throws `CException`.
namespace LogicBlock
{

using Engine::Flags;
using LogicSDK::CLogicBlock;
using LogicSDK::CLogicConnector;
using LogicSDK::CLogicPin;

// Required: a missing one throws `CException`.
Flags<LogicSDK::ActionObjectType> GetActionObjectType(const CLogicBlock& block);
Flags<LogicSDK::ActionObjectFlag> GetActionObjectFlags(const CLogicBlock& block);
LogicSDK::InitFlags GetInitFlags(const CLogicBlock& block);
/// `current` when the block has "KeepFlags" set, else its init flags.
LogicSDK::InitFlags GetKeepFlags(const CLogicBlock& block, LogicSDK::InitFlags current);
Flags<LogicSDK::LocationInitFlag> GetLocationInitFlags(const CLogicBlock& block);
Flags<LogicSDK::ConditionOperation> GetConditionBlockOperation(const CLogicBlock& block);
Flags<LogicSDK::ConditionOperation> GetConditionConnectorOperation(const CLogicConnector& connector);
LogicSDK::ConditionFlags GetConditionConnectorFlags(const CLogicConnector& connector);

// Optional: a missing one reads as zero.
Flags<LogicSDK::SummatorType> GetSummatorType(const CLogicBlock& block);
LogicSDK::ActionFlags GetActionFlags(const CLogicBlock& block);
float GetFadeTime(const CLogicBlock& block);
LogicSDK::ConnectorFlags GetConnectorFlags(const CLogicConnector& connector);
float GetConnectorFadeTime(const CLogicConnector& connector);
float GetDelay(const CLogicConnector& connector);
bool GetTriggerDontWaitForPickup(const CLogicConnector& connector);

/// The outgoing connectors of a pin's group by number; null behind the last. Loops use CLogicPin::GetOutgoing.
int GetLinkedItemCount(const CLogicPin& pin);
CLogicConnector* GetLinkedItem(const CLogicPin& pin, int index);
/// The same for the incoming ones.
int CountBlockConnections(const CLogicPin& pin);
CLogicConnector* GetLinkedItemAt(const CLogicPin& pin, int index);

} // namespace LogicBlock
