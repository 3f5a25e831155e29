#include "benchmarks/drawing/scenes.h"
#include "benchmarks/support/comparison.h"
#include "tests/support/graphics/test_graphics.h"

#include <GL/gl.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace
{

using namespace Bench;

thread_local long allocationCount = 0;

/// Every iteration is so many passes of the scene, and waits until the device has drawn them.
Function DrawSprites(int spriteCount, int passes)
{
    return [=](benchmark::State& state) {
        Testing::TestGraphics graphics(kScreenWidth, kScreenHeight);
        SpriteScene scene(*graphics);
        graphics.BeginFrame();
        scene.Draw(spriteCount);
        glFinish();
        for ([[maybe_unused]] const auto iteration : state)
        {
            for (int pass = 0; pass < passes; ++pass)
                scene.Draw(spriteCount);
            glFinish();
        }
    };
}

SDL_Texture* MakeSdlAtlas(SDL_Renderer* renderer, std::vector<SDL_Rect>& frames)
{
    constexpr int kPageSize = 512;
    constexpr int kSize = SpriteScene::kSpriteSize;
    SDL_Texture* atlas =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    for (int frame = 0; frame < SpriteScene::kFrameCount; ++frame)
    {
        frames.push_back({frame * kSize % kPageSize, frame * kSize / kPageSize * kSize, kSize, kSize});
        SDL_UpdateTexture(atlas, &frames.back(), SpriteScene::PaintFrame(frame).Row(0), 4 * kSize);
    }
    return atlas;
}

Function DrawSpritesWithSdl(int spriteCount)
{
    return [=](benchmark::State& state) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_Window* window = SDL_CreateWindow("Yardstick", 0, 0, kScreenWidth, kScreenHeight, SDL_WINDOW_OPENGL);
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer)
            state.SkipWithError(SDL_GetError());
        std::vector<SDL_Rect> frames;
        SDL_Texture* atlas = MakeSdlAtlas(renderer, frames);
        const auto draw = [&] {
            for (int sprite = 0; sprite < spriteCount; ++sprite)
            {
                const Engine::CPoint at = SpriteScene::PositionOf(sprite);
                const SDL_Rect target{at.x, at.y, SpriteScene::kSpriteSize, SpriteScene::kSpriteSize};
                SDL_RenderCopy(renderer, atlas, &frames[sprite % SpriteScene::kFrameCount], &target);
            }
            SDL_RenderFlush(renderer);
            glFinish();
        };
        draw();
        for ([[maybe_unused]] const auto iteration : state)
            draw();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    };
}

Function RunParticles(int particleCount, int frames)
{
    return [=](benchmark::State& state) {
        Testing::TestGraphics graphics(kScreenWidth, kScreenHeight);
        graphics.BeginFrame();
        ParticleScene scene(*graphics, particleCount);
        glFinish();
        for ([[maybe_unused]] const auto iteration : state)
        {
            for (int frame = 0; frame < frames; ++frame)
                scene.AdvanceAndDraw();
            glFinish();
        }
    };
}

long CountAllocationsOfSteadyFrames()
{
    constexpr int kFrames = 30;
    Testing::TestGraphics graphics(kScreenWidth, kScreenHeight);
    graphics.BeginFrame();
    SpriteScene sprites(*graphics);
    ParticleScene particles(*graphics, 3000);
    const auto run = [&] {
        allocationCount = 0;
        for (int frame = 0; frame < kFrames; ++frame)
        {
            graphics.BeginFrame();
            sprites.Draw(3000);
            particles.AdvanceAndDraw();
            graphics->gEndScene();
        }
        return allocationCount;
    };
    run();
    return run();
}

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

int main(int argc, char** argv)
{
    AtMost("10,000 sprites / SDL's OpenGL renderer", 1.0, DrawSprites(10'000, 1), DrawSpritesWithSdl(10'000));
    AtMost("100,000 sprites / 100 x 1,000", 1.25, DrawSprites(100'000, 1), DrawSprites(1'000, 100));
    AtMost("10,000 particles / 100 x 100", 2.0, RunParticles(10'000, 1), RunParticles(100, 100));
    const int status = Run(argc, argv);

    const long allocations = CountAllocationsOfSteadyFrames();
    std::printf("%-52s %12ld %34s  %s\n", "Allocations in steady frames of sprites, particles", allocations, "0",
                allocations == 0 ? "ok" : "MISSED");
    return allocations == 0 ? status : 1;
}
