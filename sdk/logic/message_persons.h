#pragma once

namespace LogicSDK
{

class CLogicBaseController;
class CLogicConnector;
class CLogicDocument;

/// Wires every message that names a person to that person's object block, so that whatever opens a run of messages
/// shows the person and the last message hides them. Throws `CLogicException` when the first person has no block.
void ConnectMessagePersons(const CLogicBaseController& controller, CLogicDocument& document);

/// Makes the connector show a person (before a message) or hide them.
void SetPersonConnectorFlags(CLogicConnector& connector, bool before, float delay);

} // namespace LogicSDK
