#pragma once

// What the blend paths share.

#include "engine/graphics/software/span_blending.h"

namespace Engine::Graphics::SoftwareRasterizer
{
/// Picks one instance of `Path::Blend<mode, modulated>`.
template <class Path, bool kModulated>
SpanBlender SelectLoop(BlendMode mode)
{
    using enum BlendMode;
    constexpr SpanBlender kLoops[] = {
        Path::template Blend<Copy, kModulated>,          Path::template Blend<Add, kModulated>,
        Path::template Blend<Premultiplied, kModulated>, Path::template Blend<Alpha, kModulated>,
        Path::template Blend<AddAlpha, kModulated>,
    };
    return kLoops[static_cast<int>(mode)];
}

template <class Path>
SpanBlender SelectLoop(BlendMode mode, bool modulated)
{
    return modulated ? SelectLoop<Path, true>(mode) : SelectLoop<Path, false>(mode);
}

bool HasAvx2();
/// Null in a build for processors of another family.
SpanBlender SelectAvx2Loop(BlendMode mode, bool modulated);
} // namespace Engine::Graphics::SoftwareRasterizer
