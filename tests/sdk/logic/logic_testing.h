#pragma once

#include "engine/core/archive.h"
#include "tests/support/matchers.h"
#include "tools/authoring/logic/logic_builder.h"

namespace Testing
{

inline Engine::PlaceObjectRef InHall(const char* name)
{
    return {"hall.place", "workspace", {name}};
}

inline void Read(LogicSDK::CLogicDocument& document, std::span<const uint8_t> bytes)
{
    Engine::CMemoryStream stream(bytes);
    Engine::CArchive(stream, Engine::CArchive::Mode::Read).Serialize(document);
}

inline std::vector<uint8_t> Write(LogicSDK::CLogicDocument& document)
{
    Engine::CMemoryStream stream;
    Engine::CArchive(stream, Engine::CArchive::Mode::Write).Serialize(document);
    return stream.CopyBytes();
}

/// Every connector as "source.pin > target.pin flags", in the order of the file.
inline std::vector<std::string> Wiring(const LogicSDK::CLogicDocument& document)
{
    std::vector<std::string> lines;
    for (const LogicSDK::CLogicBlock* block : document.GetBlocks())
    {
        for (const LogicSDK::CLogicConnector* connector : block->GetAllOutgoing())
        {
            lines.emplace_back(
                Engine::FormatString("%s.%d > %s.%d %x", block->GetName(), connector->GetSourcePin().GetIndex(),
                                     connector->GetTargetBlock().GetName(), connector->GetTargetPin().GetIndex(),
                                     LogicBlock::GetConnectorFlags(*connector).Bits()));
        }
    }
    return lines;
}

} // namespace Testing
