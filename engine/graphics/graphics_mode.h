#pragma once

#include "engine/geometry/rect.h"
#include "platform/display.h"
#include "platform/window.h"

namespace Engine::Graphics
{
using VideoMode = Platform::DisplayMode;

/// A graphics mode, as the application asks for it and, once adjusted, as the device runs in it.
struct GraphicsModeParams
{
    /// The window's position; an offset from the centre when the window is centred.
    int x = 0;
    int y = 0;
    /// The logical screen, in which the game draws and mouse positions are reported.
    int gameWidth = 0;
    int gameHeight = 0;
    /// 16 or 24 once adjusted.
    int colorBits = 0;
    /// 8 in a 32-bit mode, else 0.
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    /// In Hz; 0 is the default rate.
    int refreshRate = 0;
    bool fullscreen = false;
    bool verticalSync = false;
    bool keepPosition = false;
    bool centerWindow = true;
    /// Refuses the system's generic OpenGL renderer.
    bool driverCheck = true;
    /// Wins over `forceWindowed`.
    bool forceFullscreen = false;
    bool forceWindowed = false;
    /// A fullscreen window stays above all others.
    bool topmost = true;
    /// The size of the display mode, or of the window's client area.
    int backBufferWidth = 0;
    int backBufferHeight = 0;
    /// Where the logical screen lies on the back buffer.
    CRect viewport{};
    /// The logical screen is scaled into the viewport, with black bars around it.
    bool scaledOutput = false;

    int GetDisplayBits() const { return colorBits + alphaBits; }
    CRect GetBackBufferRect() const { return {0, 0, backBufferWidth, backBufferHeight}; }

    Platform::GlPixelFormat GetGlPixelFormat() const;

    /// From client pixels to the logical screen, unclamped. `orientation` is in quarter turns.
    CPoint ScreenToGame(CPoint point, int orientation) const;
    CPoint GameToScreen(CPoint point, int orientation) const;

    bool operator==(const GraphicsModeParams&) const = default;
};
} // namespace Engine::Graphics
