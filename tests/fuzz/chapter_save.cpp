// A chapter's save record, read into the chapter as resuming it does, and the chapter then played on for a moment.

#include "engine/core/archive.h"
#include "engine/core/stream.h"
#include "game/chapter/part_game.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/game/game_runner.h"

namespace
{

// The bundled chapter that the seeds were saved in.
constexpr std::string_view kChapter = "move_to_game='1' move_to_game_chapter='4'";
constexpr int32_t kSaveVersion = 0x10004;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Never destroyed: at exit the engine's own singletons may already be gone.
    static Testing::GameRunner& game = *new Testing::GameRunner;
    // Each record is read into a chapter that has just started, as in the game.
    game.Start(kChapter);
    if (!game.RunUntilScreen<CPartGame>())
        std::abort();
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        Engine::CMemoryStream record(bytes);
        Engine::CArchive archive(record, Engine::CArchive::Mode::Read);
        if (record.Size() < 5 || archive.ReadInt32() != kSaveVersion || !archive.ReadBool())
            return;
        game.Screen<CPartGame>().Serialize(archive);
        game.Run(0.5);
    });
    return 0;
}
