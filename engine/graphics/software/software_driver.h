#pragma once

#include "engine/graphics/graphics.h"

#include <memory>

namespace Engine::Graphics
{
/// The software driver, not yet created. This is the only header of the library for other libraries to include.
std::unique_ptr<CGraphics> CreateGraphics_SFTW(CGraphicsWindow& window);
} // namespace Engine::Graphics
