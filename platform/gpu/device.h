#pragma once

#include "platform/gpu/resources.h"
#include "platform/gpu/states.h"

namespace Platform
{
class Window;
}

namespace Platform::Gpu
{
class Pipeline;

constexpr Format FormatOfDisplay(int bitsPerPixel)
{
    return bitsPerPixel > 16 ? Format::X8R8G8B8 : Format::R5G6B5;
}

struct PresentParameters
{
    /// In fullscreen also the display's mode.
    SurfaceDesc backBuffer;
    bool windowed = true;
    std::optional<Format> depthFormat;
    /// In fullscreen only.
    bool waitForVerticalBlank = true;
};

enum class TextureUse
{
    Plain,
    Mipmapped,
    RenderTarget,
};

enum class Topology
{
    Points,
    Lines,
    LineStrip,
    Triangles,
    TriangleStrip,
    TriangleFan,
};

enum class IndexSize
{
    Bits16 = 2,
    Bits32 = 4,
};

/// What to clear, and to which value.
struct ClearValues
{
    std::optional<PackedColor> color;
    std::optional<float> depth;
    std::optional<int> stencil;
};

/// A fixed-function 3D device over OpenGL, made by an Adapter. It must not outlive its window. Main thread only.
class Device
{
public:
    Device(Window& window, std::shared_ptr<GlContext> context, int maxSurfaceSide);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Loss. A lost device takes all calls but begins and presents nothing.

    /// DeviceLost while another program has the display, then DeviceNotReset until a Reset succeeds.
    DeviceResult TestCooperativeLevel() const { return m_status; }
    /// Gives the display up, which loses the device.
    void Suspend();
    /// The display can be had again.
    void Resume();
    /// Switches the display, makes a new back buffer the target and gives all states their initial values.
    /// After a failure the device is good for nothing but another Reset.
    DeviceResult Reset(const PresentParameters& parameters);

    // Resources.

    DeviceResult CreateTexture(const SurfaceDesc& desc, TextureUse use, std::shared_ptr<Texture>& texture);
    /// In ordinary memory.
    DeviceResult CreateImageSurface(const SurfaceDesc& desc, std::shared_ptr<Surface>& surface);
    DeviceResult CreateBuffer(std::int64_t size, std::shared_ptr<Buffer>& buffer);
    /// Copies from top left to top left. Within the device it goes as far as both reach; to or from ordinary memory
    /// the two must be of one size and format.
    DeviceResult CopyRects(Surface& source, Surface& destination);
    /// In bytes; 0 when the system does not tell.
    int GetAvailableTextureMemory() const;

    // States.

    /// Changes take effect with the next draw.
    DeviceStates& GetStates() { return m_states; }
    /// Makes all of it the viewport. The depth surface may be null.
    DeviceResult SetRenderTarget(std::shared_ptr<Surface> target, std::shared_ptr<Surface> depth);
    const std::shared_ptr<Surface>& GetRenderTarget() const { return m_target; }
    const std::shared_ptr<Surface>& GetDepthSurface() const { return m_depth; }
    /// It must lie within the target.
    DeviceResult SetViewport(const Viewport& viewport);
    void SetStreamSource(std::shared_ptr<Buffer> vertices, int stride);
    /// `baseVertex` is added to every index.
    void SetIndices(std::shared_ptr<Buffer> indices, IndexSize size, int baseVertex);

    // The frame. A draw that would read beyond a buffer fails and draws nothing.

    DeviceResult BeginScene() const { return m_status; }
    /// Clears the viewport, whatever the write masks are. What the target lacks is left out.
    DeviceResult Clear(const ClearValues& values);
    DeviceResult DrawPrimitive(Topology topology, int firstVertex, int count);
    DeviceResult DrawIndexedPrimitive(Topology topology, int firstIndex, int count);
    /// Hands what was drawn to the card.
    void EndScene();
    /// Stretches the back buffer over the window.
    DeviceResult Present();

private:
    struct Bindings
    {
        std::shared_ptr<Buffer> vertices;
        int stride = 0;
        std::shared_ptr<Buffer> indices;
        IndexSize indexSize = IndexSize::Bits16;
        int baseVertex = 0;
    };

    bool SwitchDisplay(const PresentParameters& parameters);
    void LeaveFullscreen();
    bool IsValid(const SurfaceDesc& desc) const;
    DeviceResult CreateSurface(const SurfaceDesc& desc, bool mipmaps, std::shared_ptr<Surface>& surface);
    DeviceResult CreateBackBuffer(const PresentParameters& parameters);
    void AttachTarget();
    void ReadFrom(const Surface& source);
    DeviceResult PrepareDraw(int baseVertex, std::int64_t vertexCount);

    Window& m_window;
    std::shared_ptr<GlContext> m_context;
    int m_maxSurfaceSide;
    std::unique_ptr<Pipeline> m_pipeline;
    unsigned m_drawFramebuffer = 0;
    unsigned m_readFramebuffer = 0;

    DeviceResult m_status = DeviceResult::DeviceNotReset;
    bool m_fullscreen = false;
    /// Of the window at the last Present since the reset.
    std::pair<int, int> m_presentedSize;
    std::shared_ptr<Surface> m_backBuffer;
    std::shared_ptr<Surface> m_target;
    std::shared_ptr<Surface> m_depth;
    Viewport m_viewport;
    DeviceStates m_states;
    Bindings m_bindings;
};
} // namespace Platform::Gpu
