// The configuration file with its options and the players' profiles, saved chapters among them. An input is taken
// both as a whole stored file and as its plain body, which the fuzzer could not otherwise reach past the checksum.

#include "engine/core/archive.h"
#include "engine/core/player_profiles.h"
#include "engine/core/stream.h"
#include "game/common/game_config_file.h"
#include "game/common/game_player_profile.h"
#include "tests/fuzz/fuzz_input.h"

namespace
{

struct GameConfig
{
    GameConfig() { file.SetProfiles(&profiles); }
    Engine::CStdGamePlayerProfiles profiles{[] { return std::make_unique<CGamePlayerProfile>(); }};
    CGameConfigFile file;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        Engine::CMemoryStream stored(bytes);
        GameConfig().file.LoadFromMemory(stored);

        Engine::CMemoryStream body(bytes);
        Engine::CArchive archive(body, Engine::CArchive::Mode::Read);
        GameConfig config;
        if (!config.file.Serialize(archive, CGameConfigFile::kVersion))
            return;
        for (int i = 0; i < config.profiles.GetCount(); ++i)
            CGamePlayerProfile::Cast(&config.profiles.GetProfile(i))->GetCurrentSave();
    });
    return 0;
}
