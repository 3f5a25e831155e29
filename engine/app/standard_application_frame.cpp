// The standard application's tick: input, the frame limiter, the steps and the drawing.

#include "engine/app/standard_application.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/log.h"
#include "engine/core/timer.h"
#include "engine/geometry/random.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_queue.h"
#include "engine/image/bitmap.h"
#include "engine/image/dirty_rect_grid.h"
#include "platform/clock.h"

namespace Engine
{
using namespace Graphics;

namespace
{
/// After a longer stall the lost time is not made up.
constexpr int64_t kMostStepsPerTick = 100;

/// The frame limiter's naps, in microseconds: short enough to keep the window responsive.
constexpr double kShortestNap = 100.0;
constexpr double kLongestNap = 20'000.0;

/// Tells the shared random generator that a frame is being drawn.
struct DrawingScope
{
    DrawingScope() { CRandom::Instance().SetDrawing(true); }
    ~DrawingScope() { CRandom::Instance().SetDrawing(false); }
};
} // namespace

void CStandardApplication::Tick()
{
    if (!m_running || (!IsActive() && !HasLoadingJustStarted()))
        return;
    m_tickDue = m_drawRequested = true;
    if (m_altEnterPending && ServeAltEnter())
        m_altEnterPending = false;

    m_frameDriver->OnTickBegin();
    if (m_tickOverride)
        return m_tickOverride->Tick();

    if (std::exchange(m_tickDue, false) || m_frameDriver->Draw())
    {
        const std::optional<int64_t> now = WaitForTick();
        if (!now)
            return;
        // Read after the wait, in which the frame before still shows: what came meanwhile was made over it, as was what
        // came before, and is acted on now rather than a frame late.
        PollInput();
        if (Controls::CControlsManager* controls = FindControlsManager())
            controls->ProcessInput();
        const int64_t elapsed = *now - m_lastTickTime;
        m_frameDriver->Update(CTimer::ToSeconds(m_lastTickTime), CTimer::ToSeconds(elapsed));
        RunSteps(elapsed);
        m_frameDriver->FrameEnd(CTimer::ToSeconds(*now), CTimer::ToSeconds(elapsed));
        m_lastTickTime = *now;
    }
    if (std::exchange(m_drawRequested, false))
        m_frameDriver->Draw();
}

std::optional<int64_t> CStandardApplication::WaitForTick()
{
    const CTimer& clock = CTimer::Instance();
    const int64_t due = m_lastTickTime + (m_maxFps > 0 ? CTimer::kMicrosecondsPerSecond / m_maxFps : 1);
    int64_t now = clock.Now();
    while (now >= m_lastTickTime && now < due)
    {
        const double nap = std::ceil(static_cast<double>(due - now) / clock.GetScale());
        Platform::GetClock().Sleep(static_cast<int64_t>(std::clamp(nap, kShortestNap, kLongestNap)));
        if (GetGraphics().ProcessMessages(false, 1))
            return std::nullopt;
        now = clock.Now();
    }
    if (now >= m_lastTickTime)
        return now;

    CLog::Instance().WriteLine("CurrentTimer < LastTimer : FAILED : %i < %i", now, m_lastTickTime);
    m_lastTickTime = now;
    return std::nullopt;
}

void CStandardApplication::RunSteps(int64_t elapsed)
{
    const int64_t wholeStep = CTimer::kMicrosecondsPerSecond / m_minFps;
    if (elapsed / wholeStep > kMostStepsPerTick)
    {
        CLog::Instance().WriteLine("nTickCount is too big: %d", elapsed / wholeStep);
        elapsed = wholeStep;
    }

    const int64_t end = m_lastTickTime + elapsed;
    for (int64_t start = m_lastTickTime; start < end; start += wholeStep)
    {
        const double time = CTimer::ToSeconds(start);
        const double length = CTimer::ToSeconds(std::min(wholeStep, end - start));
        if (Controls::CControlsManager* controls = FindControlsManager())
            controls->Update(time, length);
        SetLastStep(start + wholeStep >= end);
        m_frameDriver->Step(time, length);
        AfterStep(time, length);
    }
}

void CStandardApplication::PollInput()
{
    if (m_tickOverride)
        return;
    GetWindow().PollInput();
    m_frameDriver->OnInputPolled();
}

void CStandardApplication::OnMouseMove(int x, int y)
{
    if (!m_inputFilter || !m_inputFilter->OnMouseMove(x, y))
        CApplication::OnMouseMove(x, y);
}

void CStandardApplication::OnMouseButtonDown(MouseButton button)
{
    if (button != MouseButton::Left || !m_inputFilter || !m_inputFilter->OnLeftButtonDown())
        CApplication::OnMouseButtonDown(button);
}

void CStandardApplication::OnMouseButtonUp(MouseButton button)
{
    if (button != MouseButton::Left || !m_inputFilter || !m_inputFilter->OnLeftButtonUp())
        CApplication::OnMouseButtonUp(button);
}

bool CStandardApplication::DrawFrame()
{
    if (!BeginFrame())
        return false;
    RenderFrame();
    EndFrame();
    return true;
}

bool CStandardApplication::BeginFrame()
{
    if (!m_inScene)
    {
        m_inScene = GetGraphics().gBeginScene();
        if (Graphics::CDirtyRectGrid* grid = GetGraphics().GetDirtyGrid())
            grid->Clear();
        GetGraphics().GetRenderQueue().StartBufferOver();
    }
    return m_inScene;
}

void CStandardApplication::RenderFrame()
{
    const DrawingScope drawing;
    SetupRenderStates();
    Draw();
    AfterDraw();
    if (m_captureVideo)
        CaptureVideoFrame();
}

void CStandardApplication::RenderLoadingScreen(float fraction, bool ownLoad)
{
    const DrawingScope drawing;
    SetupRenderStates();
    DrawLoadingScreen(fraction, ownLoad);
    AfterDraw();
}

void CStandardApplication::EndScene()
{
    GetGraphics().gEndScene();
    m_inScene = false;
}

void CStandardApplication::EndFrame()
{
    GetGraphics().RedrawDirtyRegions();
    EndScene();
    FlipBuffers();
}

void CStandardApplication::FlipBuffers()
{
    GetGraphics().gFlipBuffers();
}

void CStandardApplication::SetupRenderStates()
{
    CGraphics& graphics = GetGraphics();
    const CVector2 size = graphics.GetSize().ToVector2();
    graphics.gSetOrtho2D(size.x, size.y, -1.0f, 1.0f);
    for (const RenderSwitch state :
         {RenderSwitch::Lighting, RenderSwitch::DepthTest, RenderSwitch::DepthWrite, RenderSwitch::Blend})
        graphics.DisableState(state);
    graphics.gSetCullMode(CullMode::None);
    graphics.SetAlphaBlendFunc();
}

void CStandardApplication::CaptureVideoFrame()
{
    CBitmap picture;
    GetGraphics().GetBackBufferBitmap(picture);
    picture.SaveBMP(FormatString("video%05d.bmp", m_capturedFrames++));
}

int64_t CStandardApplication::LoadWithProgress(bool showProgress, bool updateControls, double seconds)
{
    m_loadingInProgress = true;
    const int64_t start = CTimer::Instance().BeginSpan();
    m_loadingLoop.Run({.showProgress = showProgress, .updateControls = updateControls, .seconds = seconds});
    m_loadingInProgress = false;
    return CTimer::Instance().ExcludeSince(start);
}

void CStandardApplication::DrawLoadingProgress(int total, int done)
{
    if (total == 0 || !BeginFrame())
        return;
    RenderLoadingScreen(static_cast<float>(done) / static_cast<float>(total), true);
    EndFrame();
}
} // namespace Engine
