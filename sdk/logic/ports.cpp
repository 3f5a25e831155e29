#include "sdk/logic/ports.h"

#include "sdk/logic/logic_block.h"

#include <array>

namespace LogicSDK
{
namespace
{

constexpr PinType kEventIn{Signal::Event, PinEnd::In};
constexpr PinType kEventOut{Signal::Event, PinEnd::Out};
constexpr PinType kTargetIn{Signal::Target, PinEnd::In};
constexpr PinType kTargetOut{Signal::Target, PinEnd::Out};
constexpr PinType kItemIn{Signal::Item, PinEnd::In};
constexpr PinType kItemOut{Signal::Item, PinEnd::Out};
constexpr PinType kTestIn{Signal::Test, PinEnd::In};
constexpr PinType kTestOut{Signal::Test, PinEnd::Out};
constexpr PinType kMissing{Signal::Unknown, PinEnd::In};

/// A summator has two ports for its one input.
constexpr int kSummatorOutputPort = 2;

std::array<PinType, 4> TypesOfPins(BlockKind kind)
{
    switch (kind)
    {
    case BlockKind::Object:
        return {kItemOut, kTargetIn, kEventIn, kTestIn};
    case BlockKind::Action:
        return {kItemIn, kTargetOut, kEventOut};
    case BlockKind::ActionObject:
        return {kTargetIn, kEventOut, kEventIn};
    case BlockKind::Condition:
        return {kEventOut, kEventOut, kEventIn, kTestOut};
    case BlockKind::Init:
        return {kEventOut};
    default:
        // An input, then as many outputs as the block has.
        return {kEventIn, kEventOut, kEventOut};
    }
}

PinType TypeOfObjectPort(PinType hint)
{
    for (const PinType& type : TypesOfPins(BlockKind::Object))
    {
        if (type.signal == hint.signal)
            return type;
    }
    return hint;
}

} // namespace

PinType TypeOfPin(const CLogicBlock& block, int pin)
{
    return block.GetPin(pin) ? TypesOfPins(block.GetRoot().GetKind())[pin] : kMissing;
}

PinType TypeOfPort(const CLogicBlock& block, int port, PinType hint)
{
    switch (block.GetRoot().GetKind())
    {
    case BlockKind::Object:
        return TypeOfObjectPort(hint);
    case BlockKind::ActionObject:
        if (port == PinRole(ActionObjectPin::Consequences).index)
            return kEventOut;
        return hint.signal == Signal::Target ? kTargetIn : kEventIn;
    case BlockKind::Summator:
        if (port < 0 || port > kSummatorOutputPort)
            return kMissing;
        return port == kSummatorOutputPort ? kEventOut : kEventIn;
    default:
        return TypeOfPin(block, port);
    }
}

int PinOfPort(const CLogicBlock& block, int port, PinType type)
{
    // These have two pins of one type, which only the port tells apart.
    const BlockKind kind = block.GetRoot().GetKind();
    if ((kind == BlockKind::Counter || kind == BlockKind::Memory || kind == BlockKind::Condition) && block.GetPin(port))
        return port;

    int pin = block.GetPinCount() - 1;
    while (pin >= 0 && TypeOfPin(block, pin) != type)
        --pin;
    return pin;
}

int PortOfPin(const CLogicPin& pin)
{
    return pin.Is(SummatorPin::Output) ? kSummatorOutputPort : pin.GetIndex();
}

} // namespace LogicSDK
