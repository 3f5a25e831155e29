// What the application makes of its window's events: activation, pauses and the cursor.

#include "engine/app/application.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/timer.h"
#include "engine/graphics/graphics.h"
#include "particles/glim_file_manager.h"

namespace Engine
{
int64_t CApplication::ReadClock()
{
    return CTimer::Instance().Now();
}

void CApplication::DiscountClockTime(int64_t microseconds)
{
    CTimer::Instance().ExcludeSince(ReadClock() - microseconds);
}

void CApplication::OnPumpBegin()
{
    if (m_loadingJustStarted)
        m_sound.PauseAll();
    m_justActivated = m_justDeactivated = m_loadingJustStarted = m_loadingJustEnded = false;

    // A pause that began during a load has seen the clock turned back since.
    if (m_loadingStart)
        m_loadingStart = std::min(*m_loadingStart, ReadClock());
}

bool CApplication::OnActivate(bool active)
{
    m_justActivated = active && !m_active;
    m_justDeactivated = !active && m_active;
    m_active = active;
    return active ? GetMouse().SyncPosition() : m_justDeactivated;
}

void CApplication::SetLoading(bool entering)
{
    const bool wasPaused = m_loadingCount > 0;
    m_loadingCount += entering ? 1 : -1;
    const bool paused = m_loadingCount > 0;
    m_loadingJustStarted = paused && !wasPaused;
    m_loadingJustEnded = wasPaused && !paused;
    if (paused == wasPaused)
        return;

    if (!paused)
    {
        m_sound.ResumeAll();
        if (m_loadingStart)
            CTimer::Instance().ExcludeSince(*m_loadingStart);
        m_loadingStart.reset();
        return;
    }

    // A window draws one more frame before it rests; a full screen is gone already.
    if (m_graphics && m_graphics->IsFullscreen())
    {
        m_sound.PauseAll();
        m_loadingJustStarted = false;
    }
    m_loadingStart = ReadClock();
}

void CApplication::OnMouseLeave()
{
    if (m_controlsManager && m_controlsManager->GetCapture())
        m_controlsManager->SetCapture(nullptr, true);
}

void CApplication::OnBeginRestore()
{
    if (!m_particleManager)
        return;
    m_particleManager->ResetAllEmitters();
    m_particleManager->ReleaseAllTextures();
}

void CApplication::SetCursorPosition(int x, int y)
{
    const CPoint point = m_graphics->GameToScreen({x, y});
    const Graphics::GraphicsModeParams& mode = m_graphics->GetMode();
    m_window.GetHandle()->SetCursorPosition(
        {std::clamp(point.x, 0, mode.backBufferWidth - 1), std::clamp(point.y, 0, mode.backBufferHeight - 1)});
    OnMouseMove(x, y);
}

void CApplication::SetSystemCursorVisible(bool visible)
{
    if (std::exchange(m_systemCursorVisible, visible) != visible && m_graphics)
        m_graphics->UpdateCursorVisibility();
}
} // namespace Engine
