#pragma once

#include "engine/core/color.h"
#include "engine/core/flags.h"
#include "engine/reflection/custom_property_list.h"
#include "sdk/logic/connector_shape.h"
#include "sdk/logic/logic_pin.h"

namespace LogicSDK
{

/// The connector's own stored marks; not its "ConnectorFlags" property.
enum class ConnectorMark : uint32_t
{
    Editor = 0x1,
    /// Set in play, to be seen in a dump of the document.
    Fired = 0x2,
};

/// A line from one pin to another. Made and deleted through the document.
class CLogicConnector
{
public:
    static constexpr int32_t kNoPort = -1;

    CLogicConnector(CLogicPin& source, CLogicPin& target, int shapeKind, int32_t connectorValue);
    CLogicConnector(const CLogicConnector&) = delete;
    CLogicConnector& operator=(const CLogicConnector&) = delete;

    CLogicPin& GetSourcePin() const { return *m_source; }
    CLogicPin& GetTargetPin() const { return *m_target; }
    /// The blocks at the two ends; never aliases.
    CLogicBlock& GetSourceBlock() const { return m_source->GetBlock(); }
    CLogicBlock& GetTargetBlock() const { return m_target->GetBlock(); }

    Engine::CCustomPropertyList& GetProperties() { return m_properties; }
    const Engine::CCustomPropertyList& GetProperties() const { return m_properties; }

    void MarkFired() { marks.Set(ConnectorMark::Fired); }

    /// Everything but the two pins, the shape's kind and the value, which the page stores.
    void Serialize(Engine::CArchive& archive, uint32_t version);

    /// The numbers by which the controller knows the two ends, see PortOfPin.
    int32_t sourcePort = kNoPort;
    int32_t targetPort = kNoPort;
    Engine::Flags<ConnectorMark> marks;

    // Kept for editors.
    CLogicConnectorShape shape;
    int32_t value;
    Engine::CColor color{1.0f, 1.0f, 1.0f, 1.0f};

private:
    friend class CLogicPin;

    CLogicPin* m_source;
    CLogicPin* m_target;
    Engine::CCustomPropertyList m_properties;
};

} // namespace LogicSDK
