#pragma once

#include "platform/gpu/device.h"

#include <string>

namespace Platform::Gpu
{
struct Caps
{
    /// The bits of `device`.
    static constexpr std::uint32_t kHardwareVertexProcessing = 0x1;
    static constexpr std::uint32_t kCompressedTextures = 0x2;
    /// The bits of `raster`.
    static constexpr std::uint32_t kDepthTest = 0x1;
    static constexpr std::uint32_t kFog = 0x2;

    /// The bit of a blend factor or an operation in the sets below.
    template <class Code>
    static constexpr std::uint32_t Bit(Code code)
    {
        return 1u << static_cast<int>(code);
    }

    std::uint32_t device = 0;
    std::uint32_t raster = 0;
    std::uint32_t sourceBlends = 0;
    std::uint32_t targetBlends = 0;
    std::uint32_t operations = 0;
    int maxTextureWidth = 0;
    int maxTextureHeight = 0;
    int maxTextureRepeat = 0;
};

/// The numbers that OpenGL does not tell are 0.
struct AdapterIdentifier
{
    std::string description;
    std::string driver;
    std::uint32_t majorVersion = 0;
    std::uint32_t minorVersion = 0;
    std::uint32_t vendorId = 0;
    std::uint32_t deviceId = 0;
    std::uint32_t subsystemId = 0;
    std::uint32_t revision = 0;
    std::uint32_t uniqueId = 0;
    std::uint32_t certificationLevel = 0;
};

enum class VertexProcessing
{
    Hardware,
    Software,
};

/// The graphics card behind a window, as a maker of fixed-function devices. It must not outlive the window.
class Adapter
{
public:
    /// The window must have been made with a pixel format. Null without OpenGL 3.3.
    static std::shared_ptr<Adapter> Create(Window& window);

    /// The format of the desktop's pixels.
    Format GetDisplayFormat() const;
    const Caps& GetCaps() const { return m_caps; }
    const AdapterIdentifier& GetIdentifier() const { return m_identifier; }
    bool CheckTextureFormat(Format format) const;
    /// One at a time.
    DeviceResult CreateDevice(VertexProcessing processing, const PresentParameters& parameters,
                              std::shared_ptr<Device>& device) const;

private:
    Adapter(Window& window, std::shared_ptr<GlContext> context);

    Window& m_window;
    std::shared_ptr<GlContext> m_context;
    AdapterIdentifier m_identifier;
    Caps m_caps;
};
} // namespace Platform::Gpu
