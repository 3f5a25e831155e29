#include "benchmarks/support/comparison.h"
#include "engine/core/archive.h"
#include "engine/core/file_manager.h"
#include "engine/core/path.h"
#include "engine/image/bitmap.h"
#include "engine/video/video_decoder_vp8.h"
#include "platform/folders.h"

#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

using namespace Engine;

namespace
{
constexpr int kIvfHeaderSize = 32;

/// The game's opening film.
std::span<const uint8_t> Film()
{
    static const std::vector<uint8_t> bytes = [] {
        CFileManager::Instance().AddPakFile(CString(GetFolderPart(Platform::GetExecutablePath())) +
                                            "../game/DuskWeave.pak");
        CFile file;
        file.OpenOrThrow("video/intro.ivf");
        return file.ReadToEnd();
    }();
    return bytes;
}

void DecodeAndConvert(benchmark::State& state)
{
    Graphics::CBitmap bitmap;
    bitmap.Create(1024, 1024);
    for (auto _ : state)
    {
        CMemoryStream stream(Film());
        CVideoDecoderVP8 decoder;
        decoder.Init(stream);
        // A step shorter than any frame, so that none is passed over.
        int32_t position = 0;
        for (double time = 0.0; !decoder.DecodeFrame(time); time += 0.01)
            if (std::exchange(position, stream.Tell()) != stream.Tell())
                decoder.ConvertFrame(Graphics::PixelFormatABGR8888, bitmap);
    }
}

void DecodeWithLibrary(benchmark::State& state)
{
    for (auto _ : state)
    {
        vpx_codec_ctx_t codec;
        vpx_codec_dec_init(&codec, vpx_codec_vp8_dx(), nullptr, 0);
        CMemoryStream stream(Film());
        CArchive archive(stream, CArchive::Mode::Read);
        for (stream.Skip(kIvfHeaderSize); stream.BytesLeft() > 0;)
        {
            const int32_t size = archive.ReadInt32();
            archive.Read<uint64_t>();
            vpx_codec_decode(&codec, &Film()[stream.Tell()], size, nullptr, 0);
            vpx_codec_iter_t iterator = nullptr;
            benchmark::DoNotOptimize(vpx_codec_get_frame(&codec, &iterator));
            stream.Skip(size);
        }
        vpx_codec_destroy(&codec);
    }
}
} // namespace

int main(int argc, char** argv)
{
    Bench::AtMost("The film, decoded and converted / bare libvpx", 2.0, DecodeAndConvert, DecodeWithLibrary);
    return Bench::Run(argc, argv);
}
