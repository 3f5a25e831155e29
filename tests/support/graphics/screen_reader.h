#pragma once

#include "engine/image/bitmap_data.h"

namespace Engine::Graphics
{
class CGraphics;
}

namespace Testing
{
/// The logical screen as the back buffer of any driver holds it, with every pixel opaque. Call it before the flip.
Engine::Graphics::CBitmapData ReadScreen(Engine::Graphics::CGraphics& graphics);
} // namespace Testing
