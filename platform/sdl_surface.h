#pragma once

// For the platform layer only.

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace Platform
{
using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface to read packed rows of colours through, red in the lowest byte. Null on failure.
inline SurfacePointer ViewAsSurface(const std::uint32_t* pixels, int width, int height)
{
    constexpr int kBytesPerPixel = sizeof *pixels;
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width, height, kBytesPerPixel * 8,
                                               width * kBytesPerPixel, SDL_PIXELFORMAT_ABGR8888),
            SDL_FreeSurface};
}
} // namespace Platform
