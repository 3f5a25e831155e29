// A place with its scene, among the game's own sprites and particles: loaded, animated, updated and drawn.

#include "sdk/place/place_classes.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_resource_holder.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/graphics/test_graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Fuzzing::ContentFolder folder;
    static Testing::TestGraphics graphics;
    static const bool mounted = [] {
        PlaceSDK::RegisterPlaceClasses();
        folder.MountGamePackages();
        return true;
    }();
    (void)mounted;
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        folder.Write("input.place", bytes);
        const auto holder = Engine::MakeRef<PlaceResourceHolder>(*graphics);
        const auto file = holder->Load("input.place");
        file->AnimateScene(CPlaceFile::kAllSubScenes, 0.5);
        file->Update(0.5, 0.5);
        graphics.Render([&] { file->DrawAllLayers(); });
    });
    return 0;
}
