#include "engine/graphics/opengl/graphics_ogl.h"

#include "engine/core/log.h"
#include "engine/graphics/graphics_listener.h"
#include "engine/graphics/graphics_window.h"
#include "engine/graphics/opengl/opengl_driver.h"
#include "engine/graphics/opengl/render_target_ogl.h"
#include "engine/graphics/opengl/texture_format_ogl.h"
#include "platform/gl_context.h"

#include <cstdio>

namespace Engine::Graphics
{
namespace
{
constexpr const char* kSwitchFailure =
    "Engine::Graphics::CGraphics_OGL::WindowProc()::ChangeDisplaySettings(...) : FAILED";

bool LogOutcome(std::string_view step, bool succeeded)
{
    CLog::Instance().WriteLine("%s : %s", step, succeeded ? "OK" : "FAILED");
    return succeeded;
}

void LogRequestedPixelFormat(const Platform::GlPixelFormat& format)
{
    constexpr int kDescriptorSize = 40;
    constexpr int kDoubleBufferedWindowFlags = 37;
    const std::pair<const char*, int> fields[] = {
        {"nSize", kDescriptorSize},
        {"nVersion", 1},
        {"dwFlags", kDoubleBufferedWindowFlags},
        {"iPixelType", 0},
        {"cColorBits", format.colorBits},
        {"cDepthBits", format.depthBits},
        {"cAccumBits", 0},
        {"cStencilBits", format.stencilBits},
    };

    const ScopedLogSection section("PIXELFORMATDESCRIPTOR");
    for (const auto& [name, value] : fields)
        CLog::Instance().WriteLine("%-12s = %d", name, value);
}

/// The platform settles the pixel format as it opens the window: there is a window exactly when there is a format.
bool LogPixelFormat(const Platform::GlPixelFormat& format, bool chosen)
{
    const ScopedLogSection section("Engine::Graphics::CGraphics_OGL::SetupPixelFormat");
    LogRequestedPixelFormat(format);
    CLog::Instance().WriteLine("ChoosePixelFormat() : %d", chosen ? 1 : 0);
    return chosen && LogOutcome("SetPixelFormat()", true);
}
} // namespace

std::unique_ptr<CGraphics> CreateGraphics_OGL(CGraphicsWindow& window)
{
    return std::make_unique<CGraphics_OGL>(window);
}

CGraphics_OGL::CGraphics_OGL(CGraphicsWindow& window)
    : CHardwareGraphics(window, {.bottomUpTargets = true}), m_stages(m_extensions, GetRenderStates().applied.filter),
      m_defaultTarget(MakeRef<CRenderTarget_OGL>(*this)), m_currentTarget(m_defaultTarget)
{
}

CGraphics_OGL::~CGraphics_OGL()
{
    // Should Destroy have been skipped, the application is past being told, but no texture may keep a dead name.
    if (!m_context)
        return;
    m_created = false;
    DestroyWindow();
}

bool CGraphics_OGL::Create(std::string_view caption, const GraphicsModeParams& mode)
{
    const bool opened = OpenWindow(caption, mode, true);

    const ScopedLogSection section("Engine::Graphics::CGraphics_OGL::Create()");
    CLog::Instance().WriteLine("GetDC() : 0x%08x", opened ? GetWindow().GetHandle()->GetId() : 0);
    if (opened)
        GetListener().OnGraphicsWindowCreated();
    if (!LogPixelFormat(GetMode().GetGlPixelFormat(), opened) || !CreateContext())
        return false;

    ReadDriverInfo();
    if (!ProbeDevice())
    {
        DestroyWindow();
        return false;
    }

    m_created = true;
    GoOnScreen();
    NotifyGraphicsCreate();
    return true;
}

bool CGraphics_OGL::CreateContext()
{
    m_context = Platform::GlContext::Create(*GetWindow().GetHandle());
    if (LogOutcome("wglCreateContext(...)", HasContext()) &&
        !LogOutcome("wglMakeCurrent(...)", m_context->MakeCurrent()))
        m_context.reset();
    return HasContext();
}

void CGraphics_OGL::ReadDriverInfo()
{
    const ScopedLogSection section("OpenGL Driver Info");
    CLog& log = CLog::Instance();
    log.WriteLine("GL_VENDOR : %s", GetGlString(GL_VENDOR));
    log.WriteLine("GL_VERSION : %s", GetGlString(GL_VERSION));
    log.WriteLine("GL_RENDERER : %s", GetGlString(GL_RENDERER));
    log.WriteLine("GL_EXTENSIONS : %s", GetGlString(GL_EXTENSIONS));
    m_extensions = GlExtensions::Load(*m_context);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSide);
}

bool CGraphics_OGL::ProbeDevice()
{
    if (GetMode().driverCheck && GetGlString(GL_RENDERER) == "GDI Generic")
    {
        CLog::Instance().WriteLine("Hardware Acceleration Not Found");
        return false;
    }

    ProbeVideoMemory();
    CTextureFormatList& formats = GetTextureFormats();
    formats.Clear();
    TextureFormat_OGL::ListAll(formats, m_extensions.s3tc);
    formats.Log();
    SetDefaultStates();
    return CheckDriver("CGraphics_OGL::CheckDriver") && RunSelfTest("CGraphics_OGL::TestGL()", "TestOGL()");
}

void CGraphics_OGL::CheckVersion()
{
    constexpr std::pair kRequired(1, 3);
    const std::string text(GetGlString(GL_VERSION));
    std::pair found(0, 0);
    if (std::sscanf(text.c_str(), "%d.%d", &found.first, &found.second) == 2 && found < kRequired)
        throw CException("Unsupported driver version (Found : %s, Required : %d.%d)", text, kRequired.first,
                         kRequired.second);
}

void CGraphics_OGL::GoOnScreen()
{
    ApplySwapInterval();
    if (IsFullscreen() && !SwitchDisplay())
        CLog::Instance().WriteLine("Engine::Graphics::CGraphics_OGL::Create()::ChangeDisplaySettings(...) : FAILED");
    ShowWindow();
    ResetViewport();
}

void CGraphics_OGL::SetDefaultStates()
{
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    gSetFrontFace(FrontFace::CounterClockwise);
    m_stages.ForgetSelection();
}

void CGraphics_OGL::ApplySwapInterval()
{
    m_context->SetSwapInterval(IsFullscreen() && GetMode().verticalSync ? 1 : 0);
}

std::optional<std::string> CGraphics_OGL::SwitchDevice()
{
    if (SwitchDisplay())
        return std::nullopt;
    return kSwitchFailure;
}

void CGraphics_OGL::OnVideoModeChanged()
{
    // Some drivers give the back buffer the window's new size only at a swap, which would crop the next frame.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    m_context->SwapBuffers();

    ApplySwapInterval();
    SetDefaultStates();
    ResetViewport();
}

void CGraphics_OGL::OnWindowActivate(bool active)
{
    if (!FollowActivation(active))
        CLog::Instance().WriteLine("%s", kSwitchFailure);
}

void CGraphics_OGL::Destroy()
{
    if (!GetWindow().GetHandle())
        return;
    ReleaseResources();
    DestroyWindow();
}

void CGraphics_OGL::DestroyWindow()
{
    const ScopedLogSection section("Engine::Graphics::CGraphics_OGL::WM_DESTROY()");
    if (m_created)
        NotifyGraphicsDestroy();
    if (m_context)
    {
        GetDeviceObjects().InvalidateAll();
        m_currentTarget = m_defaultTarget;
        CLog::Instance().WriteLine("wglMakeCurrent(...)");
        CLog::Instance().WriteLine("wglDeleteContext(...)");
        m_context.reset();
    }
    if (m_created && IsFullscreen())
        RestoreDesktop();
    m_created = false;
    m_frameReady = false;
    CloseWindow();
}
} // namespace Engine::Graphics
