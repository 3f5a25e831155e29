#pragma once

#include "sdk/logic/pin_roles.h"

#include <memory>
#include <vector>

namespace LogicSDK
{

class CLogicBlock;
class CLogicConnector;

/// Where connectors meet a block or an alias. The pins of one index on a block and on its aliases form a group and
/// count as one. A connector lives as long as both of its pins.
class CLogicPin
{
public:
    CLogicPin(CLogicBlock& owner, int index);
    CLogicPin(const CLogicPin&) = delete;
    CLogicPin& operator=(const CLogicPin&) = delete;
    ~CLogicPin();

    /// The block or alias that carries the pin.
    CLogicBlock& GetOwner() const { return m_owner; }
    /// The block that the owner stands for.
    CLogicBlock& GetBlock() const;
    int GetIndex() const { return m_index; }
    bool Is(PinRole role) const;

    /// The connectors of the whole group: the block's own in the order of attachment, then those of each alias.
    std::vector<CLogicConnector*> GetOutgoing() const;
    std::vector<CLogicConnector*> GetIncoming() const;

private:
    friend class CLogicDocument;

    CLogicConnector& Attach(std::unique_ptr<CLogicConnector> connector);
    static void Delete(CLogicConnector& connector);
    void HandConnectorsTo(CLogicPin& heir);

    CLogicBlock& m_owner;
    int m_index;
    std::vector<std::unique_ptr<CLogicConnector>> m_outgoing;
    std::vector<CLogicConnector*> m_incoming;
};

} // namespace LogicSDK
