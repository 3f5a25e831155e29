#pragma once

#include "engine/input/accelerometer_input.h"
#include "engine/input/input.h"
#include "engine/input/mouse.h"
#include "engine/input/touch_input.h"
#include "platform/window.h"

#include <memory>
#include <string_view>

namespace Engine::Graphics
{
class IGraphicsListener;

/// The main window and its input devices. The application owns it; the driver opens and closes the system's window.
class CGraphicsWindow
{
public:
    explicit CGraphicsWindow(IGraphicsListener& owner) : m_owner(owner) {}

    IGraphicsListener& GetOwner() const { return m_owner; }

    /// Opens the window, hidden; for OpenGL when a pixel format is given.
    bool Create(const Platform::WindowPlacement& placement, const Platform::GlPixelFormat* glFormat);
    void Destroy();
    /// Null while the window is not open.
    Platform::Window* GetHandle() const { return m_handle.get(); }
    void SetTitle(std::string_view title);

    CMouse& GetMouse() { return m_mouse; }
    CInput& GetKeyboard() { return m_keyboard; }
    CTouchInput& GetTouch() { return m_touch; }
    CAccelerometerInput& GetAccelerometer() { return m_accelerometer; }
    /// Polls all four devices; once per tick.
    void PollInput();

private:
    IGraphicsListener& m_owner;
    std::unique_ptr<Platform::Window> m_handle;
    CMouse m_mouse;
    CInput m_keyboard;
    CTouchInput m_touch;
    CAccelerometerInput m_accelerometer;
};
} // namespace Engine::Graphics
