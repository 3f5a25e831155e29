// A sprite file, loaded with its textures as a screen loads it.

#include "engine/graphics/spr_file_manager.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/graphics/test_graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Fuzzing::ContentFolder folder;
    static Testing::TestGraphics graphics;
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        folder.Write("input.spr", bytes);
        const auto holder = Engine::MakeRef<Engine::Graphics::SprResourceHolder>(*graphics);
        holder->Load("input.spr");
    });
    return 0;
}
