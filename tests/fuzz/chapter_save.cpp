// A chapter's save record, as the active player's saved game in the configuration file: the game is started on it,
// resumes the chapter from it as it always does, and is played on for a moment.

#include "engine/core/stream.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/common/saved_players.h"
#include "tests/support/game/game_runner.h"

#include <cstdio>
#include <cstdlib>

namespace
{

// The bundled chapter that the seeds were saved in.
constexpr std::string_view kChapter = "move_to_game='1' move_to_game_chapter='4'";

// Gives the active player of the game's configuration file that saved game.
void StoreRecord(const std::string& path, Fuzzing::Bytes record)
{
    Testing::SavedPlayers saved;
    CGamePlayerProfile* const player = saved.file.Load(path) ? saved.Active() : nullptr;
    if (!player)
    {
        std::fprintf(stderr, "The game left no player in '%s'\n", path.c_str());
        std::abort();
    }
    player->storySave = Engine::CMemoryStream(std::vector<uint8_t>(record.begin(), record.end()));
    if (!saved.file.Save(path))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Never destroyed: at exit the engine's own singletons may already be gone.
    static Testing::GameRunner& game = *new Testing::GameRunner;
    static const std::string configPath = [] {
        game.Start(kChapter);
        return std::string(game.App().GetConfigPath().AsView());
    }();

    game.Stop();
    StoreRecord(configPath, {data, size});
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes) {
        game.Start(kChapter);
        game.Run(0.5);
    });
    return 0;
}
