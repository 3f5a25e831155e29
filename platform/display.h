#pragma once

#include <optional>
#include <vector>

namespace Platform
{
class Window;

struct DisplayMode
{
    int width = 0;
    int height = 0;
    /// In Hz; 0 when the system does not say.
    int refreshRate = 0;
    int bitsPerPixel = 0;

    bool operator==(const DisplayMode&) const = default;
};

/// In bytes.
struct VideoMemory
{
    int total = 0;
    int free = 0;
};

/// The primary monitor.
class IDisplay
{
public:
    virtual ~IDisplay() = default;

    virtual std::optional<DisplayMode> GetDesktopMode() = 0;
    /// Every mode the monitor offers, the desktop's among them.
    virtual std::vector<DisplayMode> GetModes() = 0;
    /// Gives the window the whole monitor in that mode. The monitor is not switched for a mode of the desktop's size.
    virtual bool EnterFullscreen(Window& window, const DisplayMode& mode) = 0;
    /// Gives the monitor back to the desktop.
    virtual void LeaveFullscreen(Window& window) = 0;
    /// The desktop does not tell, so the real monitor's is unknown.
    virtual std::optional<VideoMemory> GetVideoMemory() { return std::nullopt; }
};

/// The real monitor, unless it has been replaced.
IDisplay& GetDisplay();

/// Replaces the monitor; null brings the real one back. The caller keeps ownership.
void SetDisplay(IDisplay* display);
} // namespace Platform
