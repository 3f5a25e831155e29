#include "engine/graphics/video_mode_list.h"

#include "engine/core/log.h"
#include "engine/graphics/column_log.h"
#include "engine/graphics/graphics_listener.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Engine::Graphics
{
namespace
{
constexpr int kHighColorBits = 16;
constexpr int kTrueColorBits = 24;
constexpr int kTrueColorWithAlphaBits = 32;

void TakeDepth(GraphicsModeParams& mode, int displayBits)
{
    mode.colorBits = displayBits >= kTrueColorBits ? kTrueColorBits : kHighColorBits;
    mode.alphaBits = displayBits == kTrueColorWithAlphaBits ? kTrueColorWithAlphaBits - kTrueColorBits : 0;
}

bool HasSizeOf(const VideoMode& display, const GraphicsModeParams& mode)
{
    return display.width == mode.backBufferWidth && display.height == mode.backBufferHeight;
}
} // namespace

int CVideoModeList::EnumVideoModes(IGraphicsListener& listener)
{
    if (m_modes.empty())
    {
        const ScopedLogSection section("CGraphics::EnumVideoModes()");
        Platform::IDisplay& display = Platform::GetDisplay();
        m_desktop = display.GetDesktopMode().value_or(VideoMode());
        m_modes = display.GetModes();
        std::erase_if(m_modes, [](const VideoMode& mode) { return mode.bitsPerPixel < kHighColorBits; });
        listener.OnEnumVideoModes(m_modes, m_desktop);

        static bool logged = false;
        if (!std::exchange(logged, true))
            LogVideoModes();
    }
    return static_cast<int>(m_modes.size());
}

void CVideoModeList::LogVideoModes() const
{
    CLog::Instance().WriteLine("Desktop Video Mode : %dx%dx%d %d Hz", m_desktop.width, m_desktop.height,
                               m_desktop.bitsPerPixel, m_desktop.refreshRate);
    std::vector<std::string> entries;
    for (const VideoMode& mode : m_modes)
        entries.push_back(
            fmt::sprintf("%4dx%4dx%d %3d Hz", mode.width, mode.height, mode.bitsPerPixel, mode.refreshRate));
    LogInColumns("Available Video Modes", entries, ", ");
}

void CVideoModeList::Fit(GraphicsModeParams& mode) const
{
    if (mode.backBufferWidth > m_desktop.width || mode.backBufferHeight > m_desktop.height)
        mode.fullscreen = true;

    if (mode.fullscreen)
        FitFullscreen(mode);
    else
        TakeDepth(mode, m_desktop.bitsPerPixel);
}

void CVideoModeList::FitFullscreen(GraphicsModeParams& mode) const
{
    const std::optional<int> depth = ChooseDepth(mode);
    if (!depth)
        return FallBackToWindow(mode);

    unsigned highestRate = 0;
    for (const VideoMode& display : m_modes)
    {
        if (HasSizeOf(display, mode) && display.bitsPerPixel == *depth)
            highestRate = std::max(highestRate, static_cast<unsigned>(display.refreshRate));
    }
    mode.refreshRate = static_cast<int>(std::min(static_cast<unsigned>(mode.refreshRate), highestRate));
    TakeDepth(mode, *depth);
}

std::optional<int> CVideoModeList::ChooseDepth(const GraphicsModeParams& mode) const
{
    const int wanted = mode.colorBits > kHighColorBits ? kTrueColorWithAlphaBits : kHighColorBits;
    std::optional<int> depth;
    for (const VideoMode& display : m_modes)
    {
        if (HasSizeOf(display, mode) && depth != wanted)
            depth = display.bitsPerPixel;
    }
    return depth;
}

void CVideoModeList::FallBackToWindow(GraphicsModeParams& mode) const
{
    if (mode.backBufferWidth >= m_desktop.width || mode.backBufferHeight >= m_desktop.height)
    {
        throw CVideoModeException(
            FormatString("Engine::Graphics::CGraphics::AdjustVideoMode(...) : Unsupported video mode %dx%dx%d",
                         mode.backBufferWidth, mode.backBufferHeight, -1),
            m_desktop.width, m_desktop.height);
    }
    mode.forceFullscreen = false;
    mode.forceWindowed = true;
    mode.fullscreen = false;
    TakeDepth(mode, kTrueColorBits);
}

std::optional<VideoMode> CVideoModeList::FindDisplayMode(const GraphicsModeParams& mode) const
{
    std::optional<VideoMode> best;
    for (const VideoMode& display : m_modes)
    {
        if (!HasSizeOf(display, mode) || display.bitsPerPixel != mode.GetDisplayBits())
            continue;
        const bool allowed = mode.refreshRate == 0 || display.refreshRate <= mode.refreshRate;
        if (!best || (allowed && display.refreshRate > best->refreshRate))
            best = display;
    }
    return best;
}

Platform::WindowPlacement CVideoModeList::ComputeWindowRect(const GraphicsModeParams& mode, int orientation) const
{
    const CPoint desktop = Geometry::RotateSizeByQuarterTurns(orientation, m_desktop.width, m_desktop.height);
    const bool coversDesktop =
        mode.backBufferWidth >= std::abs(desktop.x) && mode.backBufferHeight >= std::abs(desktop.y);

    CPoint position(mode.x, mode.y);
    if (!mode.fullscreen && !mode.keepPosition)
    {
        const CPoint margin(std::max(m_desktop.width - mode.backBufferWidth, 0) / 2,
                            std::max(m_desktop.height - mode.backBufferHeight, 0) / 2);
        position = mode.centerWindow ? position + margin : CPoint();
    }
    return {.x = position.x,
            .y = position.y,
            .width = mode.backBufferWidth,
            .height = mode.backBufferHeight,
            .borderless = mode.fullscreen || coversDesktop,
            .topmost = mode.fullscreen && mode.topmost};
}
} // namespace Engine::Graphics
