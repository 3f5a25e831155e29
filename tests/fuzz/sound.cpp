// A sound file, WAV or Ogg: streamed with resampling and a seek as music is, then read whole from memory as an effect.

#include "engine/sound/decoders/sample_stream.h"
#include "tests/fuzz/fuzz_input.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Fuzzing::ContentFolder folder;
    Fuzzing::Read({data, size}, [](Fuzzing::Bytes bytes) {
        folder.Write("input.wav", bytes);
        Engine::Sound::CSampleStream stream;
        stream.AddFile("input.wav");
        if (!stream.Open())
            return;
        Engine::Sound::ResampleState state{.step = 100};
        stream.ReadAllResampled(state);
        stream.Seek(30);
        std::vector<uint8_t> buffer(1000);
        stream.ReadResampled(state, buffer, true);

        stream.Close();
        stream.LoadFilesToMemory();
        if (stream.Open())
            stream.ReadAll();
    });
    return 0;
}
