// A logic document, read and then folded and wired as a chapter's own document is.

#include "engine/core/archive.h"
#include "engine/core/stream.h"
#include "sdk/logic/logic_document.h"
#include "sdk/logic/message_persons.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        LogicSDK::RegisterLogic();
        return true;
    }();
    (void)registered;
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        Engine::CMemoryStream stream(bytes);
        Engine::CArchive archive(stream, Engine::CArchive::Mode::Read);
        LogicSDK::CLogicDocument document;
        document.Serialize(archive);
        document.MergeAliasConnectors();
        document.RemoveAllChildren();
        document.RewriteConnectors();
        LogicSDK::ConnectMessagePersons(document.GetController(), document);
    });
    return 0;
}
