// A film: opened as the video screen opens one, played through part of its length and drawn.

#include "engine/video/video.h"
#include "engine/core/stream.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/graphics/test_graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Testing::TestGraphics graphics(128, 128);
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        Engine::CMemoryStream file(bytes);
        Engine::CVideo video;
        video.Open(file, *graphics, nullptr, true);
        for (double time = 0; time < 1 && !video.Update(time); time += 0.25)
            graphics.Render([&] { video.Draw({0, 0}, {128, 128}); });
    });
    return 0;
}
