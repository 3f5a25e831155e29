#pragma once

#include "platform/display.h"

#include <algorithm>

namespace Testing
{
/// Takes the place of the monitor for as long as it lives. It switches nothing, and notes what it was asked for.
class FakeDisplay final : public Platform::IDisplay
{
public:
    Platform::DisplayMode desktop{1280, 1024, 60, 32};
    std::vector<Platform::DisplayMode> modes{desktop};
    /// Listed, but they cannot be entered.
    std::vector<Platform::DisplayMode> refused;
    std::optional<Platform::VideoMemory> videoMemory;
    /// Empty while the desktop has the monitor.
    std::optional<Platform::DisplayMode> entered;

    FakeDisplay() { Platform::SetDisplay(this); }
    ~FakeDisplay() override { Platform::SetDisplay(nullptr); }
    FakeDisplay(const FakeDisplay&) = delete;

    std::optional<Platform::DisplayMode> GetDesktopMode() override { return desktop; }
    std::vector<Platform::DisplayMode> GetModes() override { return modes; }
    std::optional<Platform::VideoMemory> GetVideoMemory() override { return videoMemory; }
    void LeaveFullscreen(Platform::Window&) override { entered.reset(); }

    bool EnterFullscreen(Platform::Window&, const Platform::DisplayMode& mode) override
    {
        if (std::ranges::count(refused, mode) != 0)
            return false;
        entered = mode;
        return true;
    }
};
} // namespace Testing
