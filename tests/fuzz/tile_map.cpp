// A tile map, loaded with the sprites that it names from the game's packages.

#include "sdk/place/map_file.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/graphics/test_graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Fuzzing::ContentFolder folder;
    static Testing::TestGraphics graphics;
    static const bool mounted = [] {
        folder.MountGamePackages();
        return true;
    }();
    (void)mounted;
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        folder.Write("input.map", bytes);
        const auto holder = Engine::MakeRef<MapResourceHolder>(*graphics);
        holder->Load("input.map");
    });
    return 0;
}
