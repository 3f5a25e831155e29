#include "engine/graphics/d3d8/graphics_d3d8.h"

#include "engine/graphics/d3d8/d3d8_driver.h"
#include "engine/graphics/d3d8/device_calls.h"
#include "engine/graphics/d3d8/render_target_d3d8.h"
#include "engine/graphics/d3d8/texture_format_d3d8.h"
#include "engine/graphics/graphics_listener.h"
#include "engine/graphics/graphics_window.h"
#include "engine/graphics/video_mode_list.h"

namespace Engine::Graphics
{
namespace Gpu = Platform::Gpu;
using Platform::DeviceResult;

namespace
{
constexpr int kHighColorBits = 16;

void LogCaps(const Gpu::Caps& caps)
{
    const ScopedLogSection section("Device Caps");
    CLog& log = CLog::Instance();
    log.WriteLine("DevCaps : 0x%08x", caps.device);
    log.WriteLine("RasterCaps : 0x%08x", caps.raster);
    log.WriteLine("MaxTextureWidth : %d", caps.maxTextureWidth);
    log.WriteLine("MaxTextureHeight : %d", caps.maxTextureHeight);
    log.WriteLine("MaxTextureRepeat : %d", caps.maxTextureRepeat);
}

void LogIdentifier(const Gpu::AdapterIdentifier& identifier)
{
    const ScopedLogSection section("Adapter Identifier");
    CLog& log = CLog::Instance();
    log.WriteLine("Description : %s", identifier.description);
    log.WriteLine("VendorId : 0x%08x", identifier.vendorId);
    log.WriteLine("Driver : %s", identifier.driver);
    log.WriteLine("DriverVersion : 0x%08x%08x", identifier.majorVersion, identifier.minorVersion);
    log.WriteLine("Revision : %d", identifier.revision);
    log.WriteLine("DeviceId : 0x%08x", identifier.deviceId);
    log.WriteLine("DeviceIdentifier : 0x%08x", identifier.uniqueId);
    log.WriteLine("SubSysId : 0x%08x", identifier.subsystemId);
    log.WriteLine("WHQLLevel : %d", identifier.certificationLevel);
}

void LogDeviceInfo(const Gpu::Adapter& adapter, const Gpu::Device& device)
{
    const ScopedLogSection section("Device Info");
    LogIdentifier(adapter.GetIdentifier());
    CLog::Instance().WriteLine("Available Texture Memory : %d", device.GetAvailableTextureMemory());
}

std::optional<Gpu::Format> DepthFormatOf(const GraphicsModeParams& mode)
{
    if (mode.stencilBits != 0)
        return Gpu::Format::Depth24Stencil8;
    if (mode.depthBits == 0)
        return std::nullopt;
    return mode.depthBits == 16 ? Gpu::Format::Depth16 : Gpu::Format::Depth24;
}
} // namespace

std::unique_ptr<CGraphics> CreateGraphics_D3D8(CGraphicsWindow& window)
{
    return std::make_unique<CGraphics_D3D8>(window);
}

CGraphics_D3D8::CGraphics_D3D8(CGraphicsWindow& window)
    : CHardwareGraphics(window, {.pixelOffset = {-0.5f, -0.5f}, .depthFromZero = true}),
      m_defaultTarget(MakeRef<CRenderTarget_D3D8>(*this)), m_currentTarget(m_defaultTarget)
{
    m_colorsInEngineOrder = false;
    m_defaultTarget->SetRestorePass(RestorePass::First);
}

CGraphics_D3D8::~CGraphics_D3D8() = default;

CGraphics_D3D8* CGraphics_D3D8::Of(const CDeviceObject& object)
{
    auto* driver = dynamic_cast<CGraphics_D3D8*>(object.GetOwner());
    return driver && driver->m_device ? driver : nullptr;
}

bool CGraphics_D3D8::LoadDriverLibrary()
{
    return CDirectXDrivers::Instance().D3D8Init();
}

void CGraphics_D3D8::FreeDriverLibrary()
{
    CDirectXDrivers::Instance().D3D8Done();
}

bool CGraphics_D3D8::Create(std::string_view caption, const GraphicsModeParams& mode)
{
    OpenWindow(caption, mode, true);
    m_created = CreateDevice();
    if (!m_created)
        return false;

    m_wasFullscreen = m_threeRecorders = IsFullscreen();
    NotifyGraphicsCreate();
    UpdateCursorVisibility();
    ShowWindow();
    return true;
}

bool CGraphics_D3D8::CreateDevice()
{
    const ScopedLogSection section("Initializing Direct3D8");
    CLog::Instance().Write("CGraphics_D3D8::Direct3DCreate8() : ");
    if (Platform::Window* window = GetWindow().GetHandle())
        m_adapter = Gpu::Adapter::Create(*window);
    CLog::Instance().AppendLine("%s", m_adapter ? "OK" : "FAILED");
    if (!m_adapter)
        return false;

    LogCaps(GetCaps());
    if (OpenDevice() && PrepareDevice())
        return true;
    ReleaseDevice();
    return false;
}

bool CGraphics_D3D8::OpenDevice()
{
    BuildPresentParameters();
    DeviceResult result = m_adapter->CreateDevice(Gpu::VertexProcessing::Hardware, m_presentation, m_device);
    if (!Succeeded(result))
    {
        CLog::Instance().WriteLine("CGraphics_D3D8::CreateDevice() : [HARDWARE_VERTEXPROCESSING] : %s",
                                   DXErrorName(result));
        result = m_adapter->CreateDevice(Gpu::VertexProcessing::Software, m_presentation, m_device);
    }
    CLog::Instance().WriteLine("CGraphics_D3D8::CreateDevice() : %s", DXErrorName(result));
    return Succeeded(result);
}

bool CGraphics_D3D8::PrepareDevice()
{
    ProbeVideoMemory();
    LogDeviceInfo(*m_adapter, *m_device);
    CTextureFormatList& formats = GetTextureFormats();
    formats.Clear();
    TextureFormat_D3D8::ListAll(formats, *m_adapter);
    formats.Log();
    if (!CheckDriver("CGraphics_D3D8::CheckDriver"))
        return false;

    ResizeQuadIndexBuffer();
    SetDefaultStates();
    if (!RunSelfTest("CGraphics_D3D8::TestD3D()", "TestD3D()"))
        return false;
    m_defaultTarget->CreateDefault();
    return true;
}

void CGraphics_D3D8::CheckCapabilities()
{
    const auto require = [](uint32_t offered, auto needed, const char* name) {
        if ((offered & Gpu::Caps::Bit(needed)) == 0)
            throw CException("Checking for %s : FAILED", name);
    };
    const Gpu::Caps& caps = GetCaps();
    require(caps.sourceBlends, Gpu::Blend::Zero, "SrcBlendCaps : ZERO");
    require(caps.sourceBlends, Gpu::Blend::One, "SrcBlendCaps : ONE");
    require(caps.sourceBlends, Gpu::Blend::SourceAlpha, "SrcBlendCaps : SRCALPHA");
    require(caps.targetBlends, Gpu::Blend::Zero, "DestBlendCaps : ZERO");
    require(caps.targetBlends, Gpu::Blend::One, "DestBlendCaps : ONE");
    require(caps.targetBlends, Gpu::Blend::InverseSourceAlpha, "DestBlendCaps : INVSRCALPHA");
    require(caps.operations, Gpu::Operation::Modulate, "TextureOpCaps : MODULATE");
}

void CGraphics_D3D8::BuildPresentParameters()
{
    const GraphicsModeParams& mode = GetMode();
    const CPoint size =
        Geometry::RotateSizeByQuarterTurns(GetListener().GetOrientation(), mode.backBufferWidth, mode.backBufferHeight);
    const bool trueColor = mode.alphaBits != 0 || mode.colorBits > kHighColorBits;
    const Gpu::Format fullscreenFormat = trueColor ? Gpu::Format::X8R8G8B8 : Gpu::Format::R5G6B5;
    m_presentation = {
        .backBuffer = {std::abs(size.x), std::abs(size.y),
                       mode.fullscreen ? fullscreenFormat : m_adapter->GetDisplayFormat()},
        .windowed = !mode.fullscreen,
        .depthFormat = DepthFormatOf(mode),
        .waitForVerticalBlank = !mode.fullscreen || mode.verticalSync,
    };
}

std::optional<std::string> CGraphics_D3D8::SwitchDevice()
{
    m_quadIndices.reset();
    BuildPresentParameters();
    const DeviceResult result = m_device->Reset(m_presentation);
    if (Succeeded(result))
        return std::nullopt;
    return fmt::sprintf("CGraphics_D3D8::ChangeVideoMode(...) : Reset(...) : FAILED : %s", DXErrorName(result).c_str());
}

void CGraphics_D3D8::OnVideoModeChanged()
{
    if (std::exchange(m_wasFullscreen, IsFullscreen()) != IsFullscreen())
        UpdateCursorVisibility();
    m_threeRecorders = IsFullscreen();
    ResizeQuadIndexBuffer();
    SetDefaultStates();
}

void CGraphics_D3D8::OnWindowActivate(bool active)
{
    if (!m_created || !IsFullscreen())
        return;
    if (!active)
    {
        m_device->Suspend();
        GetWindow().GetHandle()->Minimize();
    }
    else if (m_device->TestCooperativeLevel() == DeviceResult::DeviceLost)
    {
        ShowWindow();
        m_device->Resume();
    }
}

bool CGraphics_D3D8::gBeginScene()
{
    m_frameReady = false;
    IGraphicsListener& listener = GetListener();
    const int64_t startTime = listener.ReadClock();
    const bool wasUsable = Succeeded(m_device->TestCooperativeLevel());
    if (!wasUsable && !m_failureTime)
        m_failureTime = startTime;
    if (!RecoverDevice() || !Succeeded(m_device->BeginScene()))
        return false;

    // The game stands still while no frame can be drawn, and that includes the reset.
    if (m_failureTime)
        listener.DiscountClockTime(listener.ReadClock() - *std::exchange(m_failureTime, std::nullopt));
    return true;
}

bool CGraphics_D3D8::RecoverDevice()
{
    const DeviceResult level = m_device->TestCooperativeLevel();
    if (level == DeviceResult::DeviceLost)
    {
        CLog::Instance().WriteLine("CGraphics_D3D8::TestCooperativeLevel() : FAILED : D3DERR_DEVICELOST");
        return false;
    }
    return level != DeviceResult::DeviceNotReset || ResetLostDevice();
}

bool CGraphics_D3D8::ResetLostDevice()
{
    GetDeviceObjects().InvalidateAll();
    m_quadIndices.reset();
    if (!IsFullscreen())
    {
        // It may be a change of the desktop's mode that took the device.
        m_presentation.backBuffer.format = m_adapter->GetDisplayFormat();
        GetVideoModes().Clear();
        GetVideoModes().EnumVideoModes(GetListener());
    }
    if (const DeviceResult result = m_device->Reset(m_presentation); !Succeeded(result))
    {
        CLog::Instance().WriteLine("CGraphics_D3D8::Reset() : FAILED : %s", DXErrorName(result));
        return false;
    }

    UpdateCursorVisibility();
    ResetDirtyRegions();
    m_frameReady = false;
    ResetStateCache();
    OnVideoModeChanged();
    RestoreDeviceObjects();
    return true;
}

void CGraphics_D3D8::ReleaseDevice()
{
    m_currentTarget = m_defaultTarget;
    m_defaultTarget->ReleaseAll();
    m_quadIndices.reset();
    ReleaseAndLog(m_device, "m_pd3dDevice");
    ReleaseAndLog(m_adapter, "m_pd3d");
}

void CGraphics_D3D8::Destroy()
{
    if (!GetWindow().GetHandle())
        return;

    const ScopedLogSection section("CGraphics_D3D8::Destroy()");
    if (m_created)
    {
        NotifyGraphicsDestroy();
        GetDeviceObjects().InvalidateAll();
        ReleaseResources();
    }
    ReleaseDevice();
    m_created = false;
    m_frameReady = false;

    const ScopedLogSection closing("CGraphics_D3D8::WM_DESTROY()");
    CloseWindow();
}
} // namespace Engine::Graphics
