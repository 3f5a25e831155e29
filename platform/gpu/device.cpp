// The device's life, its surfaces and the window.

#include "platform/gpu/device.h"

#include "platform/display.h"
#include "platform/gl_context.h"
#include "platform/gpu/opengl.h"
#include "platform/gpu/pipeline.h"
#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace Platform::Gpu
{
namespace
{
/// Of the listed modes of that size and format, the desktop's own or else the fastest.
std::optional<DisplayMode> FindDisplayMode(const SurfaceDesc& wanted)
{
    const std::optional<DisplayMode> desktop = GetDisplay().GetDesktopMode();
    std::optional<DisplayMode> best;
    for (const DisplayMode& mode : GetDisplay().GetModes())
    {
        if (mode.width != wanted.width || mode.height != wanted.height ||
            FormatOfDisplay(mode.bitsPerPixel) != wanted.format)
            continue;
        if (mode == desktop)
            return mode;
        if (!best || mode.refreshRate > best->refreshRate)
            best = mode;
    }
    return best;
}

void Attach(GLenum framebuffer, GLenum point, const Surface* surface)
{
    glFramebufferTexture2D(framebuffer, point, GL_TEXTURE_2D, surface ? surface->GetName() : 0, 0);
}

DeviceResult CopyThroughMemory(Surface& source, Surface& destination)
{
    const SurfaceDesc& desc = source.GetDesc();
    const SurfaceDesc& other = destination.GetDesc();
    LockedPixels from;
    LockedPixels to;
    if (desc.width != other.width || desc.height != other.height || desc.format != other.format ||
        !Succeeded(source.Lock(from)))
        return DeviceResult::InvalidParameter;

    DeviceResult result = destination.Lock(to);
    if (Succeeded(result))
    {
        std::memcpy(to.data, from.data, static_cast<size_t>(from.pitch) * desc.height);
        result = destination.Unlock();
    }
    source.Unlock();
    return result;
}

bool CanBeDrawnInto(const Surface& surface)
{
    return surface.GetName() != 0 && !IsCompressed(surface.GetDesc().format) && !IsDepth(surface.GetDesc().format);
}
} // namespace

Device::Device(Window& window, std::shared_ptr<GlContext> context, int maxSurfaceSide)
    : m_window(window), m_context(std::move(context)), m_maxSurfaceSide(maxSurfaceSide),
      m_pipeline(std::make_unique<Pipeline>())
{
    glGenFramebuffers(1, &m_drawFramebuffer);
    glGenFramebuffers(1, &m_readFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_drawFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_readFramebuffer);
}

Device::~Device()
{
    glDeleteFramebuffers(1, &m_drawFramebuffer);
    glDeleteFramebuffers(1, &m_readFramebuffer);
    LeaveFullscreen();
}

void Device::Suspend()
{
    LeaveFullscreen();
    m_status = DeviceResult::DeviceLost;
}

void Device::Resume()
{
    if (m_status == DeviceResult::DeviceLost)
        m_status = DeviceResult::DeviceNotReset;
}

DeviceResult Device::Reset(const PresentParameters& parameters)
{
    m_status = DeviceResult::DeviceNotReset;
    m_states = {};
    m_bindings = {};
    m_presentedSize = {};
    if (!SwitchDisplay(parameters))
        return DeviceResult::NotAvailable;
    if (const DeviceResult result = CreateBackBuffer(parameters); !Succeeded(result))
        return result;

    m_context->SetSwapInterval(!parameters.windowed && parameters.waitForVerticalBlank ? 1 : 0);
    m_status = DeviceResult::Ok;
    return Clear({.color = 0, .depth = 1.0f, .stencil = 0});
}

bool Device::SwitchDisplay(const PresentParameters& parameters)
{
    if (parameters.windowed)
    {
        LeaveFullscreen();
        return true;
    }
    const std::optional<DisplayMode> mode = FindDisplayMode(parameters.backBuffer);
    const bool entered = mode && GetDisplay().EnterFullscreen(m_window, *mode);
    m_fullscreen |= entered;
    return entered;
}

void Device::LeaveFullscreen()
{
    if (std::exchange(m_fullscreen, false))
        GetDisplay().LeaveFullscreen(m_window);
}

// The back buffer is a texture like any other target, so that all of them have their top row first.
DeviceResult Device::CreateBackBuffer(const PresentParameters& parameters)
{
    const SurfaceDesc& desc = parameters.backBuffer;
    std::shared_ptr<Surface> depth;
    DeviceResult result = CreateSurface(desc, false, m_backBuffer);
    if (Succeeded(result) && parameters.depthFormat)
        result = CreateSurface({desc.width, desc.height, *parameters.depthFormat}, false, depth);
    return Succeeded(result) ? SetRenderTarget(m_backBuffer, depth) : result;
}

bool Device::IsValid(const SurfaceDesc& desc) const
{
    return std::min(desc.width, desc.height) > 0 && std::max(desc.width, desc.height) <= m_maxSurfaceSide;
}

DeviceResult Device::CreateSurface(const SurfaceDesc& desc, bool mipmaps, std::shared_ptr<Surface>& surface)
{
    if (!IsValid(desc))
        return DeviceResult::InvalidParameter;
    glGetError();
    auto made = std::make_shared<Surface>(desc, m_context, mipmaps);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR)
        return error == GL_OUT_OF_MEMORY ? DeviceResult::OutOfMemory : DeviceResult::NotAvailable;
    surface = std::move(made);
    return DeviceResult::Ok;
}

DeviceResult Device::CreateTexture(const SurfaceDesc& desc, TextureUse use, std::shared_ptr<Texture>& texture)
{
    if (IsDepth(desc.format) || (use == TextureUse::RenderTarget && IsCompressed(desc.format)))
        return DeviceResult::NotAvailable;
    std::shared_ptr<Surface> top;
    const DeviceResult result = CreateSurface(desc, use == TextureUse::Mipmapped, top);
    if (Succeeded(result))
        texture = std::make_shared<Texture>(std::move(top));
    return result;
}

DeviceResult Device::CreateImageSurface(const SurfaceDesc& desc, std::shared_ptr<Surface>& surface)
{
    if (!IsValid(desc))
        return DeviceResult::InvalidParameter;
    surface = std::make_shared<Surface>(desc, nullptr, false);
    return DeviceResult::Ok;
}

DeviceResult Device::CreateBuffer(std::int64_t size, std::shared_ptr<Buffer>& buffer)
{
    if (size < 0 || size > std::numeric_limits<int>::max())
        return DeviceResult::InvalidParameter;
    buffer = std::make_shared<Buffer>(size);
    return DeviceResult::Ok;
}

DeviceResult Device::CopyRects(Surface& source, Surface& destination)
{
    if (IsCompressed(source.GetDesc().format) || &source == &destination)
        return DeviceResult::InvalidParameter;
    if (!CanBeDrawnInto(source) || !CanBeDrawnInto(destination))
        return CopyThroughMemory(source, destination);

    const int width = std::min(source.GetDesc().width, destination.GetDesc().width);
    const int height = std::min(source.GetDesc().height, destination.GetDesc().height);
    ReadFrom(source);
    Attach(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, &destination);
    Attach(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, nullptr);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    destination.OnDrawnInto();
    AttachTarget();
    return DeviceResult::Ok;
}

int Device::GetAvailableTextureMemory() const
{
    return GetDisplay().GetVideoMemory().value_or(VideoMemory()).free;
}

DeviceResult Device::SetRenderTarget(std::shared_ptr<Surface> target, std::shared_ptr<Surface> depth)
{
    if (!target || !CanBeDrawnInto(*target) || (depth && !IsDepth(depth->GetDesc().format)))
        return DeviceResult::InvalidParameter;
    m_target = std::move(target);
    m_depth = std::move(depth);
    m_viewport = {0, 0, m_target->GetDesc().width, m_target->GetDesc().height};
    AttachTarget();
    const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    return complete ? DeviceResult::Ok : DeviceResult::NotAvailable;
}

void Device::AttachTarget()
{
    const bool hasStencil = m_depth && m_depth->GetDesc().format == Format::Depth24Stencil8;
    Attach(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, m_target.get());
    Attach(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, m_depth.get());
    Attach(GL_DRAW_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, hasStencil ? m_depth.get() : nullptr);
}

void Device::ReadFrom(const Surface& source)
{
    Attach(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, &source);
}

DeviceResult Device::SetViewport(const Viewport& viewport)
{
    const SurfaceDesc& target = m_target->GetDesc();
    if (std::min({viewport.x, viewport.y, viewport.width, viewport.height}) < 0 ||
        viewport.width > target.width - viewport.x || viewport.height > target.height - viewport.y)
        return DeviceResult::InvalidParameter;
    m_viewport = viewport;
    return DeviceResult::Ok;
}

DeviceResult Device::Present()
{
    if (!Succeeded(m_status))
        return DeviceResult::DeviceLost;

    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window.GetNative(), &width, &height);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (std::exchange(m_presentedSize, {width, height}) != std::pair(width, height))
    {
        // Some drivers give the window's buffer a new size only at a swap, which would crop this frame.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        m_context->SwapBuffers();
    }

    const SurfaceDesc& picture = m_backBuffer->GetDesc();
    const bool stretched = picture.width != width || picture.height != height;
    ReadFrom(*m_backBuffer);
    glBlitFramebuffer(0, 0, picture.width, picture.height, 0, height, width, 0, GL_COLOR_BUFFER_BIT,
                      stretched ? GL_LINEAR : GL_NEAREST);
    m_context->SwapBuffers();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_drawFramebuffer);
    return DeviceResult::Ok;
}
} // namespace Platform::Gpu
