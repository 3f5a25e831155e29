#pragma once

#include <memory>

namespace Platform
{
class Window;

/// An OpenGL context of the compatibility profile. It must not outlive its window.
class GlContext
{
public:
    /// The window must have been made with a pixel format. Null on failure.
    static std::unique_ptr<GlContext> Create(Window& window);
    ~GlContext();

    bool MakeCurrent();
    void SwapBuffers();
    /// 1 waits for the vertical blank at each swap, 0 does not.
    void SetSwapInterval(int interval);
    /// The address of an extension function. It can be non-null even though the driver lacks the extension.
    void* FindEntryPoint(const char* name) const;

private:
    GlContext(Window& window, void* context);

    Window& m_window;
    void* m_context;
};
} // namespace Platform
