#include "engine/graphics/software/graphics_sftw.h"

#include "engine/core/log.h"
#include "engine/graphics/graphics_listener.h"
#include "engine/graphics/graphics_window.h"
#include "engine/graphics/software/software_driver.h"

namespace Engine::Graphics
{
std::unique_ptr<CGraphics> CreateGraphics_SFTW(CGraphicsWindow& window)
{
    return std::make_unique<CGraphics_SFTW>(window);
}

CGraphics_SFTW::CGraphics_SFTW(CGraphicsWindow& window)
    : CGraphics(window), m_backBufferTarget(MakeRef<CRenderTarget_SFTW>(*this)), m_currentTarget(m_backBufferTarget)
{
    m_colorsInEngineOrder = false;
}

bool CGraphics_SFTW::Create(std::string_view caption, const GraphicsModeParams& mode)
{
    const bool opened = OpenWindow(caption, mode, false);

    const ScopedLogSection section("CGraphics_SFTW::Create()");
    CLog::Instance().WriteLine("GetDC() : 0x%08x", opened ? GetWindow().GetHandle()->GetId() : 0);
    if (!opened)
        return false;
    GetListener().OnGraphicsWindowCreated();

    m_created = InitSFTW();
    if (!m_created)
        return false;
    NotifyGraphicsCreate();
    if (IsFullscreen() && !SwitchDisplay())
        CLog::Instance().WriteLine("Engine::Graphics::CGraphics_SFTW::Create()::ChangeDisplaySettings(...) : FAILED");
    ShowWindow();
    return true;
}

bool CGraphics_SFTW::InitSFTW()
{
    {
        const ScopedLogSection section("Engine::Graphics::CGraphics_SFTW::InitSFTW() : InitDDraw()");
        CLog::Instance().WriteLine("InitDDraw() : FAILED");
    }
    const ScopedLogSection section("Engine::Graphics::CGraphics_SFTW::InitSFTW() : InitGDI()");
    const bool ready = InitGDI();
    CLog::Instance().WriteLine("InitGDI() : %s", ready ? "OK" : "FAILED");
    return ready;
}

bool CGraphics_SFTW::InitGDI()
{
    Platform::Window& window = *GetWindow().GetHandle();
    if (!Platform::WindowSurface::IsSupported(window))
    {
        CLog::Instance().WriteLine("CGraphics_SFTW::InitGDI() : CreateCompatibleDC(...) : FAILED");
        return false;
    }

    const CRect& viewport = GetMode().viewport;
    m_backBuffer = Platform::WindowSurface::Create(window, GetWidth(), GetHeight(),
                                                   {viewport.left, viewport.top, viewport.right, viewport.bottom});
    if (!m_backBuffer)
    {
        CLog::Instance().WriteLine("CGraphics_SFTW::InitGDI() : CreateDIBSection(...) : FAILED");
        return false;
    }
    m_backBufferTarget->Borrow({m_backBuffer->GetPixels(), GetWidth(), GetHeight()});

    GetTextureFormats().Clear();
    GetTextureFormats().Add(MakeRef<TextureFormat>(PixelFormatARGB8888));
    return true;
}

void CGraphics_SFTW::DoneGDI()
{
    m_frameReady = false;
    m_backBufferTarget->Borrow({});
    m_backBuffer.reset();
}

bool CGraphics_SFTW::ResizeBuffer()
{
    DoneGDI();
    return InitGDI();
}

std::optional<std::string> CGraphics_SFTW::SwitchDevice()
{
    if (!SwitchDisplay())
        return "Engine::Graphics::CGraphics_SFTW::WindowProc()::ChangeDisplaySettings(...) : FAILED";
    if (!ResizeBuffer())
        return "Engine::Graphics::CGraphics_SFTW::ResizeBuffer() : FAILED";
    return std::nullopt;
}

void CGraphics_SFTW::OnWindowActivate(bool active)
{
    if (!FollowActivation(active))
        CLog::Instance().WriteLine("CGraphics_SFTW::WindowProc()::ChangeDisplaySettings(...) : FAILED");
}

void CGraphics_SFTW::OnWindowExposed()
{
    m_paintPending = true;
    CGraphics::OnWindowExposed();
}

void CGraphics_SFTW::gFlipBuffers()
{
    m_copiedRects.clear();
    if (!m_frameReady || !m_backBuffer)
        return;

    // What changes while the window is out of sight is made up for when it is back.
    if (GetWindow().GetHandle()->IsMinimized())
    {
        m_paintPending = true;
        return;
    }
    CollectUpdateRects();
    if (std::exchange(m_paintPending, false))
        m_backBuffer->ForgetWindowContent();
    BlitUpdateRects();
}

void CGraphics_SFTW::CollectUpdateRects()
{
    m_updateRects.clear();
    CDirtyRectGrid* grid = GetDirtyGrid();
    if (grid && !m_paintPending)
        grid->MergeRects(grid->GetAllCells(), m_updateRects);
    else
        m_updateRects.push_back({.right = GetWidth(), .bottom = GetHeight()});
}

void CGraphics_SFTW::BlitUpdateRects()
{
    for (const UpdateRect& cells : m_updateRects)
    {
        const Platform::PixelRect rect{cells.left, cells.top, std::min(cells.right, GetWidth()),
                                       std::min(cells.bottom, GetHeight())};
        if (!rect.IsEmpty())
            m_copiedRects.push_back(rect);
    }
    m_backBuffer->CopyToWindow(m_copiedRects);
}

void CGraphics_SFTW::Destroy()
{
    if (!GetWindow().GetHandle())
        return;

    const ScopedLogSection section("CGraphics_SFTW::Destroy()");
    if (m_created)
    {
        NotifyGraphicsDestroy();
        if (IsFullscreen())
            RestoreDesktop();
        ReleaseResources();
        DoneGDI();
        m_created = false;
    }
    const ScopedLogSection closing("CGraphics_SFTW::WM_DESTROY()");
    CloseWindow();
}
} // namespace Engine::Graphics
