#include "benchmarks/support/comparison.h"
#include "engine/core/archive.h"
#include "engine/core/exception.h"
#include "engine/core/file_manager.h"
#include "engine/core/pak_file.h"
#include "engine/core/path.h"
#include "engine/image/bitmap_io.h"
#include "platform/folders.h"
#include "platform/processor.h"
#include "sdk/spr/sprite_set.h"

#include <cmath>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <random>

namespace
{

using BitmapIO::FileBytes;
using BitmapIO::Image;

/// Soft shapes with a little grain, which compress about as well as painted art.
Image Painting(int width, int height)
{
    std::minstd_rand random;
    Image image(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const auto wave = [&](double across, double down) {
                return static_cast<uint32_t>(120 + 110 * std::sin(x / across) * std::cos(y / down));
            };
            const uint32_t grain = random() % 8;
            image.At(x, y) = Engine::Graphics::PackPixel(wave(37, 53) + grain, wave(91, 17) + grain,
                                                         wave(23, 71) + grain, wave(140, 120));
        }
    }
    return image;
}

void DecodeWithEngine(benchmark::State& state, const FileBytes& file)
{
    for (auto _ : state)
    {
        Image image;
        if (!BitmapIO::Load(image, file))
            return state.SkipWithError("the picture did not load");
        benchmark::DoNotOptimize(image.pixels.Bytes());
    }
}

void DecodeWithLibpng(benchmark::State& state, const FileBytes& file)
{
    for (auto _ : state)
    {
        png_image png{.version = PNG_IMAGE_VERSION};
        png_image_begin_read_from_memory(&png, file.data(), file.size());
        png.format = PNG_FORMAT_RGBA;
        const auto pixels = std::make_unique_for_overwrite<uint8_t[]>(PNG_IMAGE_SIZE(png));
        if (!png_image_finish_read(&png, nullptr, pixels.get(), 0, nullptr))
            return state.SkipWithError(png.message);
    }
}

void DecodeWithLibjpeg(benchmark::State& state, const FileBytes& file)
{
    for (auto _ : state)
    {
        jpeg_error_mgr errors;
        jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors)};
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, file.data(), file.size());
        jpeg_read_header(&jpeg, TRUE);
        jpeg.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg);
        const size_t pitch = jpeg.output_width * sizeof(uint32_t);
        const auto pixels = std::make_unique_for_overwrite<uint8_t[]>(pitch * jpeg.output_height);
        while (jpeg.output_scanline < jpeg.output_height)
        {
            JSAMPROW row = &pixels[pitch * jpeg.output_scanline];
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
        jpeg_finish_decompress(&jpeg);
        jpeg_destroy_decompress(&jpeg);
    }
}

/// A sprite set of the built game, with its pages decoded, ready to be written again as the content build writes it.
class CGameSpriteSet : public SprSDK::CSprSpriteSet
{
public:
    explicit CGameSpriteSet(std::string_view name)
    {
        Engine::CFile file;
        file.OpenOrThrow(name);
        Engine::CMemoryStream stream(file.ReadToEnd());
        Engine::CArchive archive(stream, Engine::CArchive::Mode::Read);
        ReadFile(archive);
        for (const auto& image : GetImages())
            image->LoadImageFromSprFile(stream);
    }
};

/// The game's largest sprite set: the one with the most pages.
CGameSpriteSet& LargestGameSpriteSet()
{
    static const std::unique_ptr<CGameSpriteSet> largest = [] {
        const Engine::CString path =
            Engine::CString(Engine::GetFolderPart(Platform::GetExecutablePath())) + "../game/DuskWeave.pak";
        Engine::CPakFile package;
        if (!package.Open(path.AsView()) || !Engine::CFileManager::Instance().AddPakFile(path.AsView()))
            throw Engine::CException("The game's package is missing");
        std::unique_ptr<CGameSpriteSet> most;
        for (const auto& [name, entry] : package.GetEntries())
        {
            if (!name.ends_with(".spr"))
                continue;
            auto set = std::make_unique<CGameSpriteSet>(name);
            if (!most || set->GetImages().size() > most->GetImages().size())
                most = std::move(set);
        }
        return most;
    }();
    return *largest;
}

void WriteSpriteSet(benchmark::State& state, bool parallel)
{
    CGameSpriteSet& set = LargestGameSpriteSet();
    set.SetParallelCompression(parallel);
    for (auto _ : state)
    {
        Engine::CMemoryStream stream;
        Engine::CArchive archive(stream, Engine::CArchive::Mode::Write);
        set.WriteFile(archive);
    }
}

/// Five times on eight processors, in proportion on fewer.
double WantedSpeedUp()
{
    return 5.0 * std::min(Platform::CountProcessors(), 8) / 8;
}

} // namespace

int main(int argc, char** argv)
{
    const Image backdrop = Painting(1366, 768);
    FileBytes png;
    FileBytes jpeg;
    BitmapIO::SavePNG(backdrop, png, true);
    BitmapIO::SaveJPEG(backdrop, jpeg, 85);

    Bench::AtMost(
        "PNG decoding / bare libpng", 1.15, [&](benchmark::State& state) { DecodeWithEngine(state, png); },
        [&](benchmark::State& state) { DecodeWithLibpng(state, png); });
    Bench::AtMost(
        "JPEG decoding / bare libjpeg", 1.15, [&](benchmark::State& state) { DecodeWithEngine(state, jpeg); },
        [&](benchmark::State& state) { DecodeWithLibjpeg(state, jpeg); });
    Bench::FasterBy(
        "Sprite set compression, one core / all", WantedSpeedUp(),
        [](benchmark::State& state) { WriteSpriteSet(state, true); },
        [](benchmark::State& state) { WriteSpriteSet(state, false); });
    return Bench::Run(argc, argv);
}
