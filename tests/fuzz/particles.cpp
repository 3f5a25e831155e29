// A particle file: loaded with its textures, then every effect in it started, run and drawn.

#include "particles/glim_file.h"
#include "particles/glim_file_local_manager.h"
#include "particles/glim_file_manager.h"
#include "particles/kit/glim.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/graphics/test_graphics.h"

#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Fuzzing::ContentFolder folder;
    static Testing::TestGraphics graphics;
    static std::optional<Particles::CGlimFileManager> manager(std::in_place, *graphics);
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        folder.Write("input.glim", bytes);
        const auto local = Engine::MakeRef<Particles::CGlimFileLocalManager>(*manager);
        const auto file = local->LoadFileEx("input.glim", false);
        GlimParticles::IGlimFile& kit = file->GetKitFile();
        for (int i = 0; i < kit.GetNumEmitters() && i < 8; ++i)
            file->CreateEmitter(std::string(kit.GetEmitterTemplate(i).GetName()));
        for (float time = 0.125f; time <= 1; time += 0.125f)
            local->Update(time, 0.125f);
        graphics.Render([&] { file->DrawEmitters(); });
    });
    return 0;
}
