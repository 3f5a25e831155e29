// A picture of any format that the bitmap loader knows, decoded both into a bitmap and into plain pixels.

#include "engine/core/stream.h"
#include "engine/image/bitmap.h"
#include "engine/image/bitmap_io.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        BitmapIO::Image image;
        if (BitmapIO::Load(image, bytes))
            image.ToDefaultFormat();

        Engine::CMemoryStream stream(bytes);
        const auto bitmap = Engine::MakeRef<Engine::Graphics::CBitmap>();
        BitmapIO::LoadIntoBitmap(*bitmap, stream);
    });
    return 0;
}
