#include "platform/device_system.h"

#include "platform/display_connection.h"
#include "platform/sound_device.h"

#include <SDL.h>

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

bool ConnectToDesktop()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;

    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    if (IsUnwantedInvisibleDriver())
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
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

void CloseDeviceSystem(DeviceSystem system)
{
    if (system == DeviceSystem::Graphics)
        SDL_GL_UnloadLibrary();
    else if (system == DeviceSystem::Sound)
        CloseSoundDevice();
}
} // namespace Platform
