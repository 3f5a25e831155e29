#include "platform/display.h"

#include "platform/device_system.h"
#include "platform/display_connection.h"
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>

namespace Platform
{
namespace
{
constexpr int kPrimaryDisplay = 0;

DisplayMode FromSdl(const SDL_DisplayMode& mode)
{
    return {mode.w, mode.h, mode.refresh_rate, static_cast<int>(SDL_BYTESPERPIXEL(mode.format)) * 8};
}

std::vector<SDL_DisplayMode> ListNativeModes()
{
    std::vector<SDL_DisplayMode> modes;
    const int count = SDL_GetNumDisplayModes(kPrimaryDisplay);
    for (int index = 0; index < count; ++index)
    {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(kPrimaryDisplay, index, &mode) == 0)
            modes.push_back(mode);
    }
    return modes;
}

class PrimaryDisplay final : public IDisplay
{
public:
    std::optional<DisplayMode> GetDesktopMode() override
    {
        SDL_DisplayMode mode;
        if (!OpenDeviceSystem(DeviceSystem::Desktop) || SDL_GetDesktopDisplayMode(kPrimaryDisplay, &mode) != 0)
            return std::nullopt;
        return FromSdl(mode);
    }

    std::vector<DisplayMode> GetModes() override
    {
        const std::optional<DisplayMode> desktop = GetDesktopMode();
        if (!desktop)
            return {};

        std::vector<DisplayMode> modes;
        std::ranges::transform(ListNativeModes(), std::back_inserter(modes), FromSdl);
        if (std::ranges::find(modes, *desktop) == modes.end())
            modes.push_back(*desktop);
        return modes;
    }

    bool EnterFullscreen(Window& window, const DisplayMode& mode) override
    {
        const std::optional<DisplayMode> desktop = GetDesktopMode();
        if (desktop && desktop->width == mode.width && desktop->height == mode.height)
            return SDL_SetWindowFullscreen(window.GetNative(), SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;

        const std::vector<SDL_DisplayMode> modes = ListNativeModes();
        const auto found = std::ranges::find(modes, mode, FromSdl);
        return found != modes.end() && SDL_SetWindowDisplayMode(window.GetNative(), &*found) == 0 &&
               SDL_SetWindowFullscreen(window.GetNative(), SDL_WINDOW_FULLSCREEN) == 0;
    }

    void LeaveFullscreen(Window& window) override
    {
        if (!IsWindowLost(window.GetNative()))
            SDL_SetWindowFullscreen(window.GetNative(), 0);
    }
};

IDisplay* replacement = nullptr;
} // namespace

IDisplay& GetDisplay()
{
    static PrimaryDisplay primary;
    return replacement ? *replacement : primary;
}

void SetDisplay(IDisplay* display)
{
    replacement = display;
}
} // namespace Platform
