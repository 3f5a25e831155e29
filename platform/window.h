#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct SDL_Window;

namespace Platform
{
/// Where a window's client area lies on the desktop, and how it is framed.
struct WindowPlacement
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// Without it the window has a caption, and cannot be resized or maximised.
    bool borderless = false;
    bool topmost = false;

    bool operator==(const WindowPlacement&) const = default;
};

/// What a window that is drawn through OpenGL asks of its double-buffered surface; the sizes are minima.
struct GlPixelFormat
{
    int colorBits = 32;
    int depthBits = 0;
    int stencilBits = 0;
};

struct ClientPoint
{
    int x = 0;
    int y = 0;
};

/// A top-level window. Its events arrive through the event source. Main thread only.
class Window
{
public:
    /// A hidden window without a title, for OpenGL when a pixel format is given. Null when the desktop refuses.
    static std::unique_ptr<Window> Create(const WindowPlacement& placement, const GlPixelFormat* glFormat);
    ~Window();

    std::uint32_t GetId() const;
    void SetTitle(std::string_view utf8);
    /// `pixels` holds `width` x `height` colours, top row first, red in the lowest byte.
    void SetIcon(std::span<const std::uint32_t> pixels, int width, int height);
    void Place(const WindowPlacement& placement);

    /// Shows the window in front, restoring it when minimised. It counts as active from then on.
    void Show();
    void Minimize();
    bool IsMinimized() const;
    /// Gives the shown window the keyboard, as a click on it does on a desktop whose window manager gives focus on
    /// click, so that the desktop tells it again when the focus goes elsewhere.
    void TakeFocus();

    /// While captured, the window hears of the mouse wherever it is.
    void CaptureMouse(bool capture);
    bool HasMouseCapture() const { return m_hasCapture; }
    /// Where the system cursor is, also when that is outside the window.
    ClientPoint GetCursorPosition() const;
    void SetCursorPosition(ClientPoint position);

    /// For the rest of the platform layer.
    SDL_Window* GetNative() const { return m_window; }

private:
    Window() = default;

    SDL_Window* m_window = nullptr;
    bool m_hasCapture = false;
};
} // namespace Platform
