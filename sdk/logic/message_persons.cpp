#include "sdk/logic/message_persons.h"

#include "engine/core/exception.h"
#include "sdk/logic/block_properties.h"
#include "sdk/logic/ho_controller.h"
#include "sdk/logic/ports.h"

#include <algorithm>

namespace LogicSDK
{
namespace
{

using Engine::PlaceObjectRef;
using Persons = std::vector<const CLogicBlock*>;

Persons FindPersons(const CLogicBaseController& controller, const CLogicBlock& message)
{
    const auto findBlock = [&](std::string_view property) -> const CLogicBlock* {
        const auto* object = FindProperty<PlaceObjectRef>(message.GetProperties(), property);
        return object ? FindObjectBlockByPlaceObject(controller, *object) : nullptr;
    };

    Persons persons{findBlock(PropertyName::kPerson)};
    if (!persons.front())
        throw CLogicException("The person of message block '%s' has no object block", message.GetName());
    if (const CLogicBlock* second = findBlock(PropertyName::kSecondPerson))
        persons.push_back(second);
    return persons;
}

/// These connectors enter a pin that others only leave, so the controller is not asked.
void ConnectPersons(CLogicPin& source, int sourcePort, const Persons& persons, bool before, float delay)
{
    for (const CLogicBlock* person : persons)
    {
        CLogicPin& target = person->Pin(ObjectPin::Uses);
        CLogicConnector& connector = person->GetDocument().CreateConnector(source, target);
        connector.sourcePort = sourcePort;
        connector.targetPort = PortOfPin(target);
        SetPersonConnectorFlags(connector, before, delay);
    }
}

void ConnectMessage(const CLogicBlock& message, const Persons& persons)
{
    const auto isMessage = [](const CLogicBlock& block) { return block.GetKind() == BlockKind::Message; };
    CLogicPin& output = message.Pin(MessagePin::Output);
    const std::vector<CLogicConnector*> incoming = message.Pin(MessagePin::Input).GetIncoming();
    const bool opensRun = std::ranges::none_of(incoming, isMessage, &CLogicConnector::GetSourceBlock);
    const bool endsRun = std::ranges::none_of(output.GetOutgoing(), isMessage, &CLogicConnector::GetTargetBlock);
    const float* delay = FindProperty<float>(message.GetProperties(), PropertyName::kPersonDelay);

    if (opensRun)
    {
        for (const CLogicConnector* cause : incoming)
            ConnectPersons(cause->GetSourcePin(), cause->sourcePort, persons, true, delay ? *delay : 0.0f);
    }
    if (endsRun)
        ConnectPersons(output, PortOfPin(output), persons, false, 0.0f);
}

} // namespace

void ConnectMessagePersons(const CLogicBaseController& controller, CLogicDocument& document)
{
    for (const CLogicMessageBlock* message : document.GetBlocks<CLogicMessageBlock>())
    {
        if (message->GetProperties().Has(PropertyName::kPerson))
            ConnectMessage(*message, FindPersons(controller, *message));
    }
}

void SetPersonConnectorFlags(CLogicConnector& connector, bool before, float delay)
{
    SetConnectorFlags(connector, before ? ConnectorFlag::Show : ConnectorFlag::Hide);
    if (delay != 0.0f)
        connector.GetProperties().Set(PropertyName::kDelay, delay);
}

} // namespace LogicSDK
