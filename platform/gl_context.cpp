#include "platform/gl_context.h"

#include "platform/window.h"

#include <SDL.h>

namespace Platform
{
std::unique_ptr<GlContext> GlContext::Create(Window& window)
{
    // Asking for no profile gives the one that keeps the fixed-function pipeline.
    SDL_GLContext context = SDL_GL_CreateContext(window.GetNative());
    return std::unique_ptr<GlContext>(context ? new GlContext(window, context) : nullptr);
}

GlContext::GlContext(Window& window, void* context) : m_window(window), m_context(context) {}

GlContext::~GlContext()
{
    SDL_GL_DeleteContext(m_context);
}

bool GlContext::MakeCurrent()
{
    return SDL_GL_MakeCurrent(m_window.GetNative(), m_context) == 0;
}

void GlContext::SwapBuffers()
{
    SDL_GL_SwapWindow(m_window.GetNative());
}

void GlContext::SetSwapInterval(int interval)
{
    SDL_GL_SetSwapInterval(interval);
}

void* GlContext::FindEntryPoint(const char* name) const
{
    return SDL_GL_GetProcAddress(name);
}
} // namespace Platform
