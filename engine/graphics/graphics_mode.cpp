#include "engine/graphics/graphics_mode.h"

namespace Engine::Graphics
{
namespace
{
CPoint RotatePointInSize(CPoint point, int quarterTurns, int width, int height)
{
    switch (quarterTurns & 3)
    {
    case 1:
        return {point.y, height - 1 - point.x};
    case 2:
        return {width - 1 - point.x, height - 1 - point.y};
    case 3:
        return {width - 1 - point.y, point.x};
    default:
        return point;
    }
}

int Rescale(int value, int from, int to)
{
    return from != 0 ? static_cast<int>(int64_t{value} * to / from) : 0;
}
} // namespace

Platform::GlPixelFormat GraphicsModeParams::GetGlPixelFormat() const
{
    return {.colorBits = colorBits == 16 ? 16 : 32,
            .depthBits = depthBits == 0 || depthBits == 16 ? depthBits : 24,
            .stencilBits = stencilBits};
}

CPoint GraphicsModeParams::ScreenToGame(CPoint point, int orientation) const
{
    const CPoint turned = RotatePointInSize(point, orientation, backBufferWidth, backBufferHeight) - viewport.TopLeft();
    return {Rescale(turned.x, viewport.Width(), gameWidth), Rescale(turned.y, viewport.Height(), gameHeight)};
}

CPoint GraphicsModeParams::GameToScreen(CPoint point, int orientation) const
{
    const CPoint scaled(Rescale(point.x, gameWidth, viewport.Width()), Rescale(point.y, gameHeight, viewport.Height()));
    return RotatePointInSize(viewport.TopLeft() + scaled, -orientation, backBufferWidth, backBufferHeight);
}
} // namespace Engine::Graphics
