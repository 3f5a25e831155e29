#include "sdk/logic/ho_controller.h"
#include "sdk/logic/ports.h"

namespace LogicSDK
{
namespace
{

constexpr int kNoPin = CConnectionCheck::kNoPin;

/// One end of a connector that is yet to be drawn.
struct Side
{
    PinType TypeOfKnownPin() const { return TypeOfPin(block, pin); }

    /// Takes the pin that answers the other side's; false when the port has none.
    bool Answer(const Side& other)
    {
        const PinType wanted = other.TypeOfKnownPin().Counterpart();
        pin = PinOfPort(block, port, wanted);
        return pin != kNoPin && TypeOfPort(block, port, wanted) == wanted;
    }

    const CLogicBlock& block;
    int port;
    int pin;
};

CConnectionCheck Decide(const Side& source, PinType sourceType, const Side& target, PinType targetType)
{
    if (sourceType.end != PinEnd::Out || targetType.end != PinEnd::In)
        return {};
    return {true, source.pin, target.pin};
}

/// Neither port has a connector yet. Only the directions are checked here, not the signals.
CConnectionCheck CheckFreePorts(Side source, Side target)
{
    PinType sourceType = TypeOfPort(source.block, source.port);
    PinType targetType = TypeOfPort(target.block, target.port);
    const bool isSourceOpen = sourceType.signal == Signal::Unknown;
    const bool isTargetOpen = targetType.signal == Signal::Unknown;
    if (isSourceOpen && isTargetOpen)
        return {};

    if (isSourceOpen)
        sourceType = TypeOfPort(source.block, source.port, targetType);
    if (isTargetOpen)
        targetType = TypeOfPort(target.block, target.port, sourceType);
    source.pin = PinOfPort(source.block, source.port, sourceType);
    target.pin = PinOfPort(target.block, target.port, targetType);

    if (isSourceOpen || isTargetOpen)
        return Decide(source, sourceType, target, targetType);
    return Decide(source, source.TypeOfKnownPin(), target, target.TypeOfKnownPin());
}

} // namespace

CConnectionCheck CLogicHOController::CanConnect(const CLogicBlock& sourceBlock, int sourcePort,
                                                const CLogicBlock& targetBlock, int targetPort) const
{
    Side source{sourceBlock, sourcePort, FindSourcePin(sourceBlock, sourcePort)};
    Side target{targetBlock, targetPort, FindTargetPin(targetBlock, targetPort)};
    if (source.pin == kNoPin && target.pin == kNoPin)
        return CheckFreePorts(source, target);

    bool fits = false;
    if (source.pin == kNoPin)
        fits = source.Answer(target);
    else if (target.pin == kNoPin)
        fits = target.Answer(source);
    else
        fits = source.TypeOfKnownPin().signal == target.TypeOfKnownPin().signal;
    return fits ? Decide(source, source.TypeOfKnownPin(), target, target.TypeOfKnownPin()) : CConnectionCheck();
}

int CLogicHOController::FindSourcePin(const CLogicBlock& block, int port) const
{
    int pin = kNoPin;
    for (const CLogicConnector* connector : block.GetAllOutgoing())
    {
        if (connector->sourcePort == port)
            pin = connector->GetSourcePin().GetIndex();
    }
    return pin;
}

int CLogicHOController::FindTargetPin(const CLogicBlock& block, int port) const
{
    int pin = kNoPin;
    for (const CLogicConnector* connector : block.GetAllIncoming())
    {
        if (connector->targetPort == port)
            pin = connector->GetTargetPin().GetIndex();
    }
    return pin;
}

} // namespace LogicSDK
