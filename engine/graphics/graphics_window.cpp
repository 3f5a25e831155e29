#include "engine/graphics/graphics_window.h"

#include "engine/graphics/graphics_listener.h"
#include "engine/image/bitmap.h"

namespace Engine::Graphics
{
bool CGraphicsWindow::Create(const Platform::WindowPlacement& placement, const Platform::GlPixelFormat* glFormat)
{
    m_handle = Platform::Window::Create(placement, glFormat);
    if (!m_handle)
        return false;

    const CBitmap* icon = m_owner.GetWindowIcon();
    if (icon && icon->GetFormat() == kDefaultPixelFormat)
        m_handle->SetIcon(icon->GetData().Pixels(), icon->GetWidth(), icon->GetHeight());
    return true;
}

void CGraphicsWindow::Destroy()
{
    // Polled devices refer to the window.
    if (CInputDevice* mouse = m_mouse.GetDevice())
        mouse->Release();
    if (CInputDevice* keyboard = m_keyboard.GetDevice())
        keyboard->Release();
    m_handle.reset();
}

void CGraphicsWindow::SetTitle(std::string_view title)
{
    if (m_handle)
        m_handle->SetTitle(title);
}

void CGraphicsWindow::PollInput()
{
    m_mouse.SyncPosition();
    m_keyboard.Poll();
    m_touch.Poll();
    m_accelerometer.Poll();
}
} // namespace Engine::Graphics
