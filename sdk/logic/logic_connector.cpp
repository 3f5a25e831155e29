#include "sdk/logic/logic_connector.h"

#include "engine/core/packed_color.h"
#include "sdk/logic/file_version.h"
#include "sdk/logic/logic_block.h"

namespace LogicSDK
{

CLogicConnector::CLogicConnector(CLogicPin& source, CLogicPin& target, int shapeKind, int32_t connectorValue)
    : shape(shapeKind), value(connectorValue), m_source(&source), m_target(&target),
      m_properties(source.GetBlock().GetProperties().GetSchema())
{
}

void CLogicConnector::Serialize(Engine::CArchive& archive, uint32_t version)
{
    archive.Serialize(targetPort, sourcePort, shape);
    if (version >= FileVersion::kColors)
    {
        SerializePacked(archive, color);
        archive.Serialize(marks);
        marks = marks & Engine::Flags{ConnectorMark::Editor, ConnectorMark::Fired};
    }
    archive.Serialize(m_properties);
}

} // namespace LogicSDK
