#pragma once

namespace Engine::Graphics
{
class CGraphics;
}

/// How a screen's frame begins: all black, with alpha blending, no transform and full opacity.
void ClearToBlack(Engine::Graphics::CGraphics& graphics);
