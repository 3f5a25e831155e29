// The configuration file with its options and the players' profiles, saved chapters among them. An input is taken
// both as a whole stored file and as its plain body, which the fuzzer could not otherwise reach past the checksum.

#include "engine/core/archive.h"
#include "engine/core/stream.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/common/saved_players.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        Engine::CMemoryStream stored(bytes);
        Testing::SavedPlayers().file.LoadFromMemory(stored);

        Engine::CMemoryStream body(bytes);
        Engine::CArchive archive(body, Engine::CArchive::Mode::Read);
        Testing::SavedPlayers saved;
        if (!saved.file.Serialize(archive, CGameConfigFile::kVersion))
            return;
        for (int i = 0; i < saved.profiles.GetCount(); ++i)
            saved.Player(i).GetCurrentSave();
    });
    return 0;
}
