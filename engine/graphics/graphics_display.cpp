// The graphics object's dealings with the window and the display: the stages of creation, and mode changes.

#include "engine/core/log.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/graphics_listener.h"
#include "engine/graphics/graphics_window.h"
#include "engine/graphics/video_mode_list.h"

#include <cstdlib>
#include <utility>

namespace Engine::Graphics
{
namespace
{
void LogMode(std::string_view label, const GraphicsModeParams& mode)
{
    CLog::Instance().WriteLine("%s: %dx%dx%d %d Hz %s", label, mode.backBufferWidth, mode.backBufferHeight,
                               mode.colorBits, mode.refreshRate, mode.fullscreen ? "Fullscreen" : "Windowed");
}

/// For an application that leaves them open: the logical screen is the back buffer.
void FillInMissingSizes(GraphicsModeParams& mode)
{
    if (mode.backBufferWidth == 0 && mode.backBufferHeight == 0)
    {
        mode.backBufferWidth = mode.gameWidth;
        mode.backBufferHeight = mode.gameHeight;
    }
    if (mode.viewport.IsEmpty())
        mode.viewport = mode.GetBackBufferRect();
}
} // namespace

const VideoMode& CGraphics::GetDesktopMode() const
{
    return m_videoModes->GetDesktopMode();
}

void CGraphics::AdjustVideoMode(GraphicsModeParams& mode)
{
    if (mode.forceWindowed || mode.forceFullscreen)
        mode.fullscreen = mode.forceFullscreen;

    const ScopedLogSection section("CGraphics::AdjustVideoMode");
    GetListener().SetupVideoMode(mode);
    FillInMissingSizes(mode);
    LogMode("Before", mode);
    m_videoModes->Fit(mode);
    LogMode("After", mode);
}

bool CGraphics::OpenWindow(std::string_view caption, const GraphicsModeParams& mode, bool forOpenGl)
{
    m_mode = mode;
    m_videoModes->EnumVideoModes(GetListener());
    AdjustVideoMode(m_mode);

    const Platform::GlPixelFormat glFormat = m_mode.GetGlPixelFormat();
    const Platform::WindowPlacement placement = m_videoModes->ComputeWindowRect(m_mode, GetListener().GetOrientation());
    if (!m_window.Create(placement, forOpenGl ? &glFormat : nullptr))
        return false;
    m_window.SetTitle(caption);
    return true;
}

void CGraphics::ShowWindow()
{
    m_window.GetHandle()->Show();
}

void CGraphics::CloseWindow()
{
    m_window.Destroy();
}

void CGraphics::ApplyWindowStyle()
{
    m_window.GetHandle()->Place(m_videoModes->ComputeWindowRect(m_mode, GetListener().GetOrientation()));
}

bool CGraphics::SwitchDisplay()
{
    if (!m_mode.fullscreen)
    {
        RestoreDesktop();
        return true;
    }
    const std::optional<VideoMode> display = m_videoModes->FindDisplayMode(m_mode);
    return display && Platform::GetDisplay().EnterFullscreen(*m_window.GetHandle(), *display);
}

void CGraphics::RestoreDesktop()
{
    Platform::GetDisplay().LeaveFullscreen(*m_window.GetHandle());
}

bool CGraphics::FollowActivation(bool active)
{
    if (!m_created || !m_mode.fullscreen)
        return true;
    if (!active)
    {
        RestoreDesktop();
        m_window.GetHandle()->Minimize();
        return true;
    }
    const bool switched = SwitchDisplay();
    ShowWindow();
    return switched;
}

void CGraphics::NotifyGraphicsCreate()
{
    const ScopedLogSection section("CApplication::OnGraphicsCreate()");
    GetListener().OnGraphicsCreate();
}

void CGraphics::NotifyGraphicsDestroy()
{
    const ScopedLogSection section("CApplication::OnGraphicsDestroy()");
    GetListener().OnGraphicsDestroy();
}

void CGraphics::OnWindowExposed()
{
    if (m_created && !GetListener().IsActive())
        gFlipBuffers();
}

bool CGraphics::ChangeVideoMode(GraphicsModeParams mode)
{
    if (!m_created)
        return false;
    AdjustVideoMode(mode);
    const int64_t startTime = GetListener().ReadClock();

    m_deviceObjects->InvalidateAll();
    const bool changed = EnterModeOrGoBack(mode);
    // Only now that the display has been switched does the window take its frame and place for good.
    ApplyWindowStyle();
    ResetDirtyRegions();
    m_frameReady = false;
    ResetStateCache();
    OnVideoModeChanged();
    RestoreDeviceObjects();

    GetListener().DiscountClockTime(GetListener().ReadClock() - startTime);
    return changed;
}

bool CGraphics::EnterModeOrGoBack(const GraphicsModeParams& mode)
{
    const auto enter = [this](const GraphicsModeParams& next) {
        m_mode = next;
        ApplyWindowStyle();
        return SwitchDevice();
    };

    const GraphicsModeParams previous = m_mode;
    const std::optional<std::string> failure = enter(mode);
    if (!failure)
        return true;

    CLog::Instance().WriteLine("%s : Trying to restore previous mode", *failure);
    if (const std::optional<std::string> secondFailure = enter(previous))
        throw CException("%s", *secondFailure);
    return false;
}

void CGraphics::ResetViewport()
{
    const CPoint size = Geometry::RotateSizeByQuarterTurns(GetListener().GetOrientation(), m_mode.backBufferWidth,
                                                           m_mode.backBufferHeight);
    gSetViewport(0, 0, std::abs(size.x), std::abs(size.y));
}

void CGraphics::DrawBorderBars()
{
    const CRect whole = m_mode.GetBackBufferRect();
    if (!m_mode.scaledOutput || m_mode.viewport == whole)
        return;

    const CMatrix44 projection = gGetProjectionMatrix();
    const Geometry::CTransform2D transform = std::exchange(m_transform2D, {});
    const CRect picture = std::exchange(m_mode.viewport, whole);
    const bool cullOffScreen = std::exchange(m_cullOffScreen, false);
    gSetOrtho2D(static_cast<float>(whole.right), static_cast<float>(whole.bottom), -1.0f, 1.0f);

    const CRect bars[] = {{0, 0, picture.left, whole.bottom},
                          {picture.right, 0, whole.right, whole.bottom},
                          {picture.left, 0, picture.right, picture.top},
                          {picture.left, picture.bottom, picture.right, whole.bottom}};
    const CDrawParams solid(*this);
    CDrawList list(*this);
    for (const CRect& bar : bars)
        list.Draw(
            solid.At(bar.TopLeft()).Scaled(bar.Size().ToVector2()).Colored(kPackedBlack).WithFlags(DrawFlag::Opaque));
    list.Flush();

    gSetProjectionMatrix(projection);
    m_transform2D = transform;
    m_mode.viewport = picture;
    m_cullOffScreen = cullOffScreen;
}
} // namespace Engine::Graphics
