// An input demo, read command by command as the demo player reads it, each input command applied in turn.

#include "engine/app/demo/demo_file.h"
#include "engine/core/archive.h"
#include "engine/core/stream.h"
#include "tests/fuzz/fuzz_input.h"

#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        Engine::CMemoryStream stream(bytes);
        Engine::CArchive archive(stream, Engine::CArchive::Mode::Read);
        const auto header = archive.Read<Engine::DemoHeader>();
        Engine::DemoInputState input;
        for (Engine::CDemoCommand command; stream.BytesLeft() > 0;)
        {
            Engine::SerializeDemoCommand(archive, command, header.version);
            if (const auto* change = std::get_if<Engine::CDemoCommandInput>(&command))
                change->ApplyTo(input);
        }
    });
    return 0;
}
