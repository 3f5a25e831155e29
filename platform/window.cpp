#include "platform/window.h"

#include "platform/device_system.h"
#include "platform/display_connection.h"
#include "platform/sdl_surface.h"

#include <string>

namespace Platform
{
namespace
{
void RequestPixelFormat(const GlPixelFormat& format)
{
    const int channelBits = format.colorBits <= 16 ? 5 : 8;
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channelBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channelBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channelBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

SDL_bool ToSdl(bool value)
{
    return value ? SDL_TRUE : SDL_FALSE;
}
} // namespace

std::unique_ptr<Window> Window::Create(const WindowPlacement& placement, const GlPixelFormat* glFormat)
{
    if (!OpenDeviceSystem(DeviceSystem::Desktop))
        return nullptr;

    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (placement.borderless)
        flags |= SDL_WINDOW_BORDERLESS;
    if (placement.topmost)
        flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (glFormat)
    {
        flags |= SDL_WINDOW_OPENGL;
        RequestPixelFormat(*glFormat);
    }

    SDL_Window* native = SDL_CreateWindow("", placement.x, placement.y, placement.width, placement.height, flags);
    if (!native)
        return nullptr;
    std::unique_ptr<Window> window(new Window);
    window->m_window = native;
    WatchWindow(native);
    return window;
}

Window::~Window()
{
    CaptureMouse(false);
    // What SDL keeps of a lost window stays until the process ends; the display has nothing left of it.
    const bool lost = IsWindowLost(m_window);
    ForgetWindow(m_window);
    if (!lost)
        SDL_DestroyWindow(m_window);
}

std::uint32_t Window::GetId() const
{
    return SDL_GetWindowID(m_window);
}

void Window::SetTitle(std::string_view utf8)
{
    SDL_SetWindowTitle(m_window, std::string(utf8).c_str());
}

void Window::SetIcon(std::span<const std::uint32_t> pixels, int width, int height)
{
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height))
        return;
    if (const SurfacePointer icon = ViewAsSurface(pixels.data(), width, height))
        SDL_SetWindowIcon(m_window, icon.get());
}

void Window::Place(const WindowPlacement& placement)
{
    SDL_SetWindowBordered(m_window, ToSdl(!placement.borderless));
    SDL_SetWindowAlwaysOnTop(m_window, ToSdl(placement.topmost));

    // Each of these waits for the window manager, so what is right already is left alone.
    WindowPlacement current;
    SDL_GetWindowSize(m_window, &current.width, &current.height);
    if (current.width != placement.width || current.height != placement.height)
        SDL_SetWindowSize(m_window, placement.width, placement.height);
    SDL_GetWindowPosition(m_window, &current.x, &current.y);
    if (current.x != placement.x || current.y != placement.y)
        SDL_SetWindowPosition(m_window, placement.x, placement.y);
}

void Window::Show()
{
    SDL_ShowWindow(m_window);
    SDL_RestoreWindow(m_window);
    SDL_RaiseWindow(m_window);

    // Without a window manager nobody else would ever say so.
    SDL_Event activation{};
    activation.window.type = SDL_WINDOWEVENT;
    activation.window.windowID = GetId();
    activation.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&activation);
}

void Window::Minimize()
{
    SDL_MinimizeWindow(m_window);
}

bool Window::IsMinimized() const
{
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::TakeFocus()
{
    // The desktop refuses the focus to a window that it does not show.
    const Uint32 flags = SDL_GetWindowFlags(m_window);
    if ((flags & SDL_WINDOW_SHOWN) != 0 && (flags & SDL_WINDOW_MINIMIZED) == 0 && SDL_GetKeyboardFocus() != m_window)
        SDL_SetWindowInputFocus(m_window);
}

void Window::CaptureMouse(bool capture)
{
    if (capture != m_hasCapture)
        SDL_CaptureMouse(ToSdl(capture));
    m_hasCapture = capture;
}

ClientPoint Window::GetCursorPosition() const
{
    ClientPoint cursor;
    ClientPoint origin;
    SDL_GetGlobalMouseState(&cursor.x, &cursor.y);
    SDL_GetWindowPosition(m_window, &origin.x, &origin.y);
    return {cursor.x - origin.x, cursor.y - origin.y};
}

void Window::SetCursorPosition(ClientPoint position)
{
    SDL_WarpMouseInWindow(m_window, position.x, position.y);
}
} // namespace Platform
