#include "sdk/logic/block_properties.h"
#include "sdk/logic/logic_controller.h"
#include "sdk/logic/ports.h"

namespace LogicSDK
{
namespace
{

CLogicBlock& CreateHalf(const CLogicBlock& counter, std::string_view suffix, SummatorType type)
{
    constexpr Engine::Flags kInherited{BlockMark::EditorA, BlockMark::PlacementA, BlockMark::PlacementB};

    CLogicDocument& document = counter.GetDocument();
    CLogicBlock& half = document.InsertBlock(*counter.GetPage(), document.CreateBlock<CLogicSummatorBlock>());
    half.SetName(counter.GetName() + suffix);
    half.position = counter.position;
    half.marks = counter.marks & kInherited;
    half.tag = counter.tag;
    half.GetProperties().CopyFrom(counter.GetProperties());
    SetSummatorType(half, type);
    return half;
}

void CopyConnector(const CLogicConnector& model, CLogicPin& source, int sourcePort, CLogicPin& target, int targetPort)
{
    CLogicDocument& document = source.GetBlock().GetDocument();
    if (!document.GetController().CanConnect(source.GetBlock(), sourcePort, target.GetBlock(), targetPort).allowed)
        return;

    CLogicConnector& copy = document.CreateConnector(source, target, model.shape.GetKind(), model.value);
    copy.sourcePort = sourcePort;
    copy.targetPort = targetPort;
    copy.GetProperties().CopyFrom(model.GetProperties());
}

void CopyIncoming(const CLogicPin& pin, const CLogicBlock& half)
{
    CLogicPin& input = half.Pin(SummatorPin::Input);
    for (const CLogicConnector* connector : pin.GetIncoming())
        CopyConnector(*connector, connector->GetSourcePin(), connector->sourcePort, input, PortOfPin(input));
}

void CopyOutgoing(const CLogicPin& pin, const CLogicBlock& half)
{
    CLogicPin& output = half.Pin(SummatorPin::Output);
    for (const CLogicConnector* connector : pin.GetOutgoing())
        CopyConnector(*connector, output, PortOfPin(output), connector->GetTargetPin(), connector->targetPort);
}

} // namespace

void CLogicDocument::RewriteConnectors()
{
    for (CLogicCounterBlock* counter : GetBlocks<CLogicCounterBlock>())
    {
        const CLogicBlock& orHalf = CreateHalf(*counter, "_OR", SummatorType::Or);
        const CLogicBlock& andHalf = CreateHalf(*counter, "_AND", SummatorType::And);
        for (const CounterPin role : {CounterPin::Input, CounterPin::All, CounterPin::Each})
        {
            const CLogicPin& pin = counter->Pin(role);
            CopyIncoming(pin, orHalf);
            CopyIncoming(pin, andHalf);
            if (role != CounterPin::Input)
                CopyOutgoing(pin, role == CounterPin::Each ? orHalf : andHalf);
        }
        DeleteBlock(*counter);
    }
}

} // namespace LogicSDK
