#include "tools/authoring/logic/logic_node.h"

#include "engine/core/exception.h"
#include "sdk/logic/logic_controller.h"
#include "sdk/logic/ports.h"

namespace Authoring
{
namespace
{

using namespace LogicSDK;

constexpr PinRole kInputs[] = {ObjectPin::Input,    ActionObjectPin::Input, SummatorPin::Input,
                               LocationPin::Input,  MessagePin::Input,      CounterPin::Input,
                               ConditionPin::Input, TerminatorPin::Input,   MemoryPin::Input};
constexpr PinRole kMainOutputs[] = {ActionPin::Consequences, ActionObjectPin::Consequences,
                                    SummatorPin::Output,     LocationPin::Output,
                                    MessagePin::Output,      CounterPin::Each,
                                    ConditionPin::True,      InitPin::Output,
                                    MemoryPin::First};
constexpr PinRole kSecondOutputs[] = {ConditionPin::False, MemoryPin::Other};

/// The block's pin among the roles, or null.
CLogicPin* FindPin(const CLogicBlock& block, std::span<const PinRole> roles)
{
    for (const PinRole& role : roles)
    {
        if (role.kind == block.GetRoot().GetKind())
            return &block.Pin(role);
    }
    return nullptr;
}

CLogicPin& Demand(CLogicPin* pin, const CLogicBlock& block, const char* what)
{
    if (!pin)
        throw CLogicException("Block '%s' has no %s", block.GetName(), what);
    return *pin;
}

template <class Enum>
Engine::FlagsValue Without(Engine::Flags<Enum> flags, Enum flag)
{
    flags.Clear(flag);
    return AsFlags(flags);
}

} // namespace

CLogicConnector& Connect(CLogicPin& source, CLogicPin& target)
{
    CLogicDocument& document = source.GetBlock().GetDocument();
    CLogicBaseController& controller = document.GetController();
    const bool sameSignal = TypeOfPin(source.GetBlock(), source.GetIndex()).signal ==
                            TypeOfPin(target.GetBlock(), target.GetIndex()).signal;
    if (!sameSignal || &target.GetBlock().GetDocument() != &document ||
        !controller.CanConnect(source.GetBlock(), PortOfPin(source), target.GetBlock(), PortOfPin(target)).allowed)
        throw CLogicException("Can't connect '%s' to '%s'", source.GetBlock().GetName(), target.GetBlock().GetName());

    CLogicConnector& connector = document.CreateConnector(source, target);
    connector.sourcePort = PortOfPin(source);
    connector.targetPort = PortOfPin(target);
    controller.InitConnectorProperties(connector);
    return connector;
}

CLogicNode::CLogicNode(CLogicBlock& block) : m_block(&block), m_output(FindPin(block, kMainOutputs)) {}

CLogicNode CLogicNode::Hidden() const
{
    return Set(PropertyName::kInitFlags, Without(LogicBlock::GetInitFlags(*m_block), InitFlag::Visible));
}

CLogicNode CLogicNode::Inactive() const
{
    if (m_block->GetKind() != BlockKind::Location)
        return Set(PropertyName::kInitFlags, Without(LogicBlock::GetInitFlags(*m_block), InitFlag::Active));
    return Set(PropertyName::kLocationInitFlags,
               Without(LogicBlock::GetLocationInitFlags(*m_block), LocationInitFlag::Active));
}

CLogicNode CLogicNode::Disabled() const
{
    return Set(PropertyName::kActionObjectFlags,
               Without(LogicBlock::GetActionObjectFlags(*m_block), ActionObjectFlag::Enabled));
}

CLogicNode CLogicNode::AlsoOn(const CLogicNode& object) const
{
    return Continuing(Connect(m_block->Pin(ActionPin::Targets), object.m_block->Pin(ObjectPin::Actions)));
}

CLogicNode CLogicNode::AddActionFlag(ActionFlag flag) const
{
    return Set(PropertyName::kActionFlags, AsFlags(LogicBlock::GetActionFlags(*m_block) | flag));
}

CLogicNode CLogicNode::Tests(const CLogicNode& object, ConditionFlags flags, ConditionOperation operation) const
{
    return Continuing(Connect(m_block->Pin(ConditionPin::Tests), object.m_block->Pin(ObjectPin::Tested)))
        .With(PropertyName::kConditionConnectorFlags, AsFlags(flags))
        .With(PropertyName::kConditionConnectorOperation, AsEnum(operation));
}

CLogicNode CLogicNode::Trigger(const CLogicNode& target, ConnectorFlags flags) const
{
    CLogicPin& input = Demand(FindPin(*target.m_block, kInputs), *target.m_block, "input");
    CLogicConnector& connector = Connect(Demand(m_output, *m_block, "output"), input);
    SetConnectorFlags(connector, flags);
    return Continuing(connector);
}

CLogicNode CLogicNode::From(PinRole output) const
{
    CLogicNode node(*m_block);
    node.m_output = &m_block->Pin(output);
    return node;
}

CLogicNode CLogicNode::Otherwise() const
{
    CLogicNode node(*m_block);
    node.m_output = &Demand(FindPin(*m_block, kSecondOutputs), *m_block, "second output");
    return node;
}

CLogicConnector& CLogicNode::GetConnector() const
{
    if (!m_connector)
        throw CLogicException("No connector has been drawn from block '%s' yet", m_block->GetName());
    return *m_connector;
}

CLogicNode CLogicNode::Continuing(CLogicConnector& connector) const
{
    CLogicNode node = *this;
    node.m_connector = &connector;
    return node;
}

} // namespace Authoring
