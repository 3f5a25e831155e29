#pragma once

#include "sdk/logic/logic_document.h"

namespace LogicSDK
{

/// Whether a connector may be drawn, and which pins its two ports stand for.
struct CConnectionCheck
{
    static constexpr int kNoPin = -1;

    bool allowed = false;
    /// Either may be kNoPin even when the connector is allowed.
    int sourcePin = kNoPin;
    int targetPin = kNoPin;
    Engine::CString message{};
};

struct ConnectorStyle
{
    Engine::CColor color;
    float width = 0.0f;
};

/// The rules of one kind of document: what may be connected, what new blocks start with and how an editor shows them.
class CLogicBaseController
{
public:
    explicit CLogicBaseController(CLogicDocument* document) : m_document(*document) {}
    virtual ~CLogicBaseController() = default;

    CLogicDocument& GetDocument() const { return m_document; }

    /// A block that is on no page yet, or null where the rules have none.
    virtual std::unique_ptr<CLogicObjectBlock> CreateObjectBlockForPlaceObject(
        const Engine::PlaceObjectRef& object) = 0;
    /// Reports the faults of the document through its Report... operations.
    virtual void Validate() = 0;
    virtual void InitBlockProperties(CLogicBlock& block) = 0;
    virtual void InitConnectorProperties(CLogicConnector& connector) = 0;
    /// Called on writing only.
    virtual void Serialize(Engine::CArchive&, uint32_t /*version*/) {}

    virtual CConnectionCheck CanConnect(const CLogicBlock& source, int sourcePort, const CLogicBlock& target,
                                        int targetPort) const = 0;
    /// The index of the pin that the block's connectors use for this port, or -1.
    virtual int FindSourcePin(const CLogicBlock& block, int port) const = 0;
    virtual int FindTargetPin(const CLogicBlock& block, int port) const = 0;

    /// These two change only what the rules have an opinion on.
    virtual void GetDefaultColour(Engine::CColor&) const {}
    virtual void GetConnectorStyle(const CLogicConnector&, ConnectorStyle&) const {}
    virtual Engine::CString GetBlockCaption(const CLogicBlock& block) const = 0;

private:
    CLogicDocument& m_document;
};

} // namespace LogicSDK
