#include "platform/device_system.h"

#include "platform/display_connection.h"
#include "platform/sound_device.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace Platform
{
namespace
{
/// Without a desktop SDL falls back on drivers that show nothing; the user would never learn why.
bool IsUnwantedInvisibleDriver()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Empty while the desktop is open or has not been tried.
std::string desktopFault;

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

/// SDL's own words say only that no driver worked, and it falls back on drivers that show nothing.
std::string DescribeRefusal()
{
    if (IsSet("DISPLAY"))
        return fmt::sprintf("The display '%s' could not be opened", std::getenv("DISPLAY"));
    if (IsSet("WAYLAND_DISPLAY"))
        return fmt::sprintf("The display '%s' could not be opened", std::getenv("WAYLAND_DISPLAY"));
    return "There is no display to show the game on: DISPLAY is not set";
}

bool ConnectToDesktop()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;

    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!opened || IsUnwantedInvisibleDriver())
    {
        if (opened)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        desktopFault = DescribeRefusal();
        return false;
    }
    desktopFault.clear();
    WatchDisplayConnection();
    return true;
}
} // namespace

bool OpenDeviceSystem(DeviceSystem system)
{
    switch (system)
    {
    case DeviceSystem::Desktop:
        return ConnectToDesktop();
    case DeviceSystem::Graphics:
        return ConnectToDesktop() && SDL_GL_LoadLibrary(nullptr) == 0;
    case DeviceSystem::Sound:
        return OpenSoundDevice();
    }
    return false;
}

std::string DescribeDesktopFault()
{
    return desktopFault;
}

void CloseDeviceSystem(DeviceSystem system)
{
    if (system == DeviceSystem::Graphics)
        SDL_GL_UnloadLibrary();
    else if (system == DeviceSystem::Sound)
        CloseSoundDevice();
}
} // namespace Platform
