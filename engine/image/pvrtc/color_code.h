#pragma once

#include "engine/image/pvrtc/plane.h"

#include <cstdint>

namespace Engine::Graphics::Pvrtc
{

/// The storable colour nearest to a wanted one.
struct ColorCode
{
    ColorCode(const Sample& wanted, bool isColorA);

    /// One half of a block's colour word.
    uint32_t bits = 0;
    Sample color;
};

} // namespace Engine::Graphics::Pvrtc
