#include "sdk/logic/logic_pin.h"

#include "sdk/logic/logic_block.h"
#include "sdk/logic/logic_connector.h"

#include <algorithm>

namespace LogicSDK
{
namespace
{

template <class List>
std::vector<CLogicConnector*> CollectOverGroup(const CLogicPin& pin, List CLogicPin::*list)
{
    std::vector<CLogicConnector*> connectors;
    const auto collect = [&](const CLogicBlock& member) {
        for (const auto& connector : member.GetPin(pin.GetIndex())->*list)
            connectors.push_back(&*connector);
    };

    collect(pin.GetBlock());
    for (const auto& alias : pin.GetBlock().GetAliases())
        collect(*alias);
    return connectors;
}

} // namespace

CLogicPin::CLogicPin(CLogicBlock& owner, int index) : m_owner(owner), m_index(index) {}

CLogicPin::~CLogicPin()
{
    while (!m_incoming.empty())
        Delete(*m_incoming.back());
    while (!m_outgoing.empty())
        Delete(*m_outgoing.back());
}

CLogicBlock& CLogicPin::GetBlock() const
{
    return m_owner.GetRoot();
}

bool CLogicPin::Is(PinRole role) const
{
    return m_index == role.index && GetBlock().GetKind() == role.kind;
}

std::vector<CLogicConnector*> CLogicPin::GetOutgoing() const
{
    return CollectOverGroup(*this, &CLogicPin::m_outgoing);
}

std::vector<CLogicConnector*> CLogicPin::GetIncoming() const
{
    return CollectOverGroup(*this, &CLogicPin::m_incoming);
}

CLogicConnector& CLogicPin::Attach(std::unique_ptr<CLogicConnector> connector)
{
    CLogicConnector& attached = *m_outgoing.emplace_back(std::move(connector));
    attached.GetTargetPin().m_incoming.push_back(&attached);
    return attached;
}

void CLogicPin::Delete(CLogicConnector& connector)
{
    std::erase(connector.GetTargetPin().m_incoming, &connector);
    auto& owners = connector.GetSourcePin().m_outgoing;
    owners.erase(std::ranges::find(owners, &connector, &std::unique_ptr<CLogicConnector>::get));
}

void CLogicPin::HandConnectorsTo(CLogicPin& heir)
{
    for (auto& connector : m_outgoing)
    {
        connector->m_source = &heir;
        heir.m_outgoing.push_back(std::move(connector));
    }
    for (CLogicConnector* connector : m_incoming)
    {
        connector->m_target = &heir;
        heir.m_incoming.push_back(connector);
    }
    m_outgoing.clear();
    m_incoming.clear();
}

} // namespace LogicSDK
