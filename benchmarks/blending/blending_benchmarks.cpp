#include "benchmarks/support/comparison.h"
#include "engine/core/cpu_info.h"
#include "engine/graphics/software/rasterizer.h"

#include <SDL.h>
#include <pixman.h>

#include <cstdio>
#include <random>

namespace
{

using namespace Bench;
using namespace Engine::Graphics::SoftwareRasterizer;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kPitch = kWidth * sizeof(uint32_t);
constexpr uint32_t kTint = 0xC8E0A060;

/// Premultiplied noise that is nowhere clear or opaque, so that nobody can skip a pixel.
std::vector<uint32_t> MakeNoise(unsigned seed)
{
    std::minstd_rand random(seed);
    std::vector<uint32_t> pixels(kWidth * kHeight);
    for (uint32_t& pixel : pixels)
    {
        const uint32_t alpha = 1 + random() % 254;
        pixel = alpha;
        for (int channel = 0; channel < 3; ++channel)
            pixel = pixel << 8 | static_cast<uint32_t>(random() % (alpha + 1));
    }
    return pixels;
}

// Everybody works on the same memory.
std::vector<uint32_t> source = MakeNoise(1);
std::vector<uint32_t> target = MakeNoise(2);

Function Blit(BlendMode mode, uint32_t color)
{
    return [=](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state)
            BlitRect({target.data(), kWidth, kHeight}, {source.data(), kWidth, kHeight}, {0, 0, kWidth, kHeight}, {},
                     mode, color);
    };
}

void CompositeWithPixman(benchmark::State& state)
{
    pixman_image_t* from = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, source.data(), kPitch);
    pixman_image_t* to = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, target.data(), kPitch);
    for ([[maybe_unused]] const auto iteration : state)
        pixman_image_composite32(PIXMAN_OP_OVER, from, nullptr, to, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    pixman_image_unref(from);
    pixman_image_unref(to);
}

Function BlitWithSdl(uint32_t color)
{
    return [=](benchmark::State& state) {
        const auto wrap = [](std::vector<uint32_t>& pixels) {
            return SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32, kPitch,
                                                      SDL_PIXELFORMAT_ARGB8888);
        };
        SDL_Surface* from = wrap(source);
        SDL_Surface* to = wrap(target);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(from, color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF);
        SDL_SetSurfaceAlphaMod(from, color >> 24);
        for ([[maybe_unused]] const auto iteration : state)
            SDL_BlitSurface(from, nullptr, to, nullptr);
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
    };
}

} // namespace

int main(int argc, char** argv)
{
    Engine::CCpuInfo::Instance().Detect();
    if (ChooseBlendPath() != BlendPath::Avx2)
    {
        std::puts("The limits of software blending are for processors with AVX2, which this one lacks.");
        return 0;
    }
    AtMost("Premultiplied blending / pixman's OVER", 0.5, Blit(BlendMode::Premultiplied, kNoModulation),
           CompositeWithPixman);
    AtMost("Alpha blending / SDL_BlitSurface", 0.25, Blit(BlendMode::Alpha, kNoModulation), BlitWithSdl(kNoModulation));
    AtMost("Modulated alpha blending / SDL_BlitSurface", 0.25, Blit(BlendMode::Alpha, kTint), BlitWithSdl(kTint));
    return Run(argc, argv);
}
