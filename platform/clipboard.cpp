#include "platform/clipboard.h"

#include "platform/device_system.h"

#include <SDL.h>

#include <memory>

namespace Platform
{
std::string GetClipboardText()
{
    if (!OpenDeviceSystem(DeviceSystem::Desktop))
        return {};
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool SetClipboardText(std::string_view utf8)
{
    return OpenDeviceSystem(DeviceSystem::Desktop) && SDL_SetClipboardText(std::string(utf8).c_str()) == 0;
}
} // namespace Platform
