#include "game/app/blank_screen.h"

#include "engine/graphics/graphics.h"

void ClearToBlack(Engine::Graphics::CGraphics& graphics)
{
    graphics.SetClearColor({0.0f, 0.0f, 0.0f, 1.0f});
    graphics.gClear(Engine::Graphics::ClearFlag::Color);
    graphics.SetTransform2D({});
    graphics.SetDrawAlpha(1.0f);
    graphics.EnableBlend();
    graphics.SetAlphaBlendFunc();
}
