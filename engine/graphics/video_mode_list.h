#pragma once

#include "engine/graphics/graphics_mode.h"
#include "platform/window.h"

#include <optional>
#include <vector>

namespace Engine::Graphics
{
class IGraphicsListener;

/// The display's modes of 16 bits and more, and what follows from them for a requested graphics mode.
class CVideoModeList
{
public:
    /// Fills the list unless it is filled, and returns its length. The process logs the first list it makes.
    int EnumVideoModes(IGraphicsListener& listener);
    /// Makes the next EnumVideoModes ask the display again.
    void Clear() { m_modes.clear(); }
    void LogVideoModes() const;

    const std::vector<VideoMode>& GetModes() const { return m_modes; }
    /// All zero when the display did not tell.
    const VideoMode& GetDesktopMode() const { return m_desktop; }

    /// Settles fullscreen, depth and refresh rate for the mode's back-buffer size. A fullscreen size that the display
    /// lacks becomes a window; throws when it is too large for one.
    void Fit(GraphicsModeParams& mode) const;
    /// The display mode of the mode's size and depth with the best refresh rate that the mode allows.
    std::optional<VideoMode> FindDisplayMode(const GraphicsModeParams& mode) const;
    /// `orientation` is in quarter turns.
    Platform::WindowPlacement ComputeWindowRect(const GraphicsModeParams& mode, int orientation) const;

private:
    void FitFullscreen(GraphicsModeParams& mode) const;
    void FallBackToWindow(GraphicsModeParams& mode) const;
    std::optional<int> ChooseDepth(const GraphicsModeParams& mode) const;

    std::vector<VideoMode> m_modes;
    VideoMode m_desktop;
};
} // namespace Engine::Graphics
