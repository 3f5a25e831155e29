// A sprite file, loaded with its textures as a screen loads it: once as a loose file, read through a stream, and
// once from a package, where its pages are taken from the mapped bytes.

#include "engine/core/file_manager.h"
#include "engine/graphics/spr_file_manager.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/graphics/test_graphics.h"
#include "tools/authoring/package/package_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Fuzzing::ContentFolder folder;
    static Testing::TestGraphics graphics;
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        folder.Write("loose.spr", bytes);
        Engine::MakeRef<Engine::Graphics::SprResourceHolder>(*graphics)->Load("loose.spr");
    });
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        folder.Remount();
        Authoring::CPackageWriter package;
        package.Add("packed.spr", bytes);
        if (!Engine::CFileManager::Instance().AddPakFile(folder.Write("packed.pak", package.ToBytes())))
            std::abort();
        Engine::MakeRef<Engine::Graphics::SprResourceHolder>(*graphics)->Load("packed.spr");
    });
    return 0;
}
