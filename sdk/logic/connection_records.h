#pragma once

#include <cstdint>

namespace Engine
{
class CArchive;
}

// The last section of a stored page: for each pin of each block, the connectors that leave it.

namespace LogicSDK
{

class CLogicPage;

void WriteConnections(Engine::CArchive& archive, const CLogicPage& page);
/// The page's blocks and aliases must have been read.
void ReadConnections(Engine::CArchive& archive, const CLogicPage& page, uint32_t version);

} // namespace LogicSDK
