#include "sdk/logic/block_properties.h"

#include "engine/core/exception.h"
#include "engine/reflection/property_type_registry.h"

namespace LogicSDK
{

void ThrowWrongPropertyType(std::string_view name)
{
    throw Engine::CException("Property '%s' has the wrong type", name);
}

void SetSummatorType(CLogicBlock& block, SummatorType type)
{
    block.GetProperties().Set(PropertyName::kSummatorType, AsEnum(type));
}

void SetConnectorFlags(CLogicConnector& connector, ConnectorFlags flags)
{
    connector.GetProperties().Set(PropertyName::kConnectorFlags, AsFlags(flags));
    connector.GetProperties().GetSchema().SetEnumNames(PropertyName::kConnectorFlags, "EConnectorFlags");
}

} // namespace LogicSDK

namespace LogicBlock
{
namespace
{

using namespace LogicSDK;
using namespace LogicSDK::PropertyName;
using Engine::EnumValue;
using Engine::FlagsValue;

template <class T>
T Optional(const auto& owner, std::string_view name)
{
    const T* value = FindProperty<T>(owner.GetProperties(), name);
    return value ? *value : T{};
}

template <class T>
T Required(const auto& owner, std::string_view name, std::string_view ownerText)
{
    const T* value = FindProperty<T>(owner.GetProperties(), name);
    if (!value)
        throw Engine::CException("'%s' not specified for %s", name, ownerText);
    return *value;
}

template <class T>
T RequiredOfBlock(const CLogicBlock& block, std::string_view name, std::string_view blockType)
{
    const T* value = FindProperty<T>(block.GetProperties(), name);
    return value ? *value : Required<T>(block, name, Engine::FormatString("%s block '%s'", blockType, block.GetName()));
}

template <class Enum>
Flags<Enum> Bits(auto stored)
{
    return Flags<Enum>::FromBits(stored.value);
}

CLogicConnector* ItemAt(const std::vector<CLogicConnector*>& connectors, int index)
{
    return index >= 0 && index < std::ssize(connectors) ? connectors[index] : nullptr;
}

} // namespace

Flags<ActionObjectType> GetActionObjectType(const CLogicBlock& block)
{
    return Bits<ActionObjectType>(RequiredOfBlock<EnumValue>(block, kActionObjectType, "action object"));
}

Flags<ActionObjectFlag> GetActionObjectFlags(const CLogicBlock& block)
{
    return Bits<ActionObjectFlag>(RequiredOfBlock<FlagsValue>(block, kActionObjectFlags, "action object"));
}

InitFlags GetInitFlags(const CLogicBlock& block)
{
    return Bits<InitFlag>(RequiredOfBlock<FlagsValue>(block, kInitFlags, "object"));
}

InitFlags GetKeepFlags(const CLogicBlock& block, InitFlags current)
{
    return Optional<bool>(block, kKeepFlags) ? current : GetInitFlags(block);
}

Flags<LocationInitFlag> GetLocationInitFlags(const CLogicBlock& block)
{
    return Bits<LocationInitFlag>(RequiredOfBlock<FlagsValue>(block, kLocationInitFlags, "object"));
}

Flags<ConditionOperation> GetConditionBlockOperation(const CLogicBlock& block)
{
    return Bits<ConditionOperation>(
        Required<EnumValue>(block, kConditionBlockOperation, "connector from condition block"));
}

Flags<ConditionOperation> GetConditionConnectorOperation(const CLogicConnector& connector)
{
    return Bits<ConditionOperation>(
        Required<EnumValue>(connector, kConditionConnectorOperation, "connector from condition block"));
}

ConditionFlags GetConditionConnectorFlags(const CLogicConnector& connector)
{
    return Bits<ConditionFlag>(
        Required<FlagsValue>(connector, kConditionConnectorFlags, "connector from condition connector"));
}

Flags<SummatorType> GetSummatorType(const CLogicBlock& block)
{
    return Bits<SummatorType>(Optional<EnumValue>(block, kSummatorType));
}

ActionFlags GetActionFlags(const CLogicBlock& block)
{
    return Bits<ActionFlag>(Optional<FlagsValue>(block, kActionFlags));
}

float GetFadeTime(const CLogicBlock& block)
{
    return Optional<float>(block, kFadeTime);
}

ConnectorFlags GetConnectorFlags(const CLogicConnector& connector)
{
    return Bits<ConnectorFlag>(Optional<FlagsValue>(connector, kConnectorFlags));
}

float GetConnectorFadeTime(const CLogicConnector& connector)
{
    return Optional<float>(connector, kFadeTime);
}

float GetDelay(const CLogicConnector& connector)
{
    return Optional<float>(connector, kDelay);
}

bool GetTriggerDontWaitForPickup(const CLogicConnector& connector)
{
    return Optional<bool>(connector, kDontWaitForPickup);
}

int GetLinkedItemCount(const CLogicPin& pin)
{
    return static_cast<int>(pin.GetOutgoing().size());
}

CLogicConnector* GetLinkedItem(const CLogicPin& pin, int index)
{
    return ItemAt(pin.GetOutgoing(), index);
}

int CountBlockConnections(const CLogicPin& pin)
{
    return static_cast<int>(pin.GetIncoming().size());
}

CLogicConnector* GetLinkedItemAt(const CLogicPin& pin, int index)
{
    return ItemAt(pin.GetIncoming(), index);
}

} // namespace LogicBlock
