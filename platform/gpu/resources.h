#pragma once

#include "platform/device_system.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Platform
{
class GlContext;
}

// A device's resources are shared pointers. They may outlive the device, and are then of no further use.

namespace Platform::Gpu
{
/// The channels of a little-endian pixel from its highest bits down, or a block compression.
enum class Format
{
    Dxt1,
    Dxt2,
    Dxt3,
    Dxt4,
    Dxt5,
    A4R4G4B4,
    A8R8G8B8,
    X8R8G8B8,
    R8G8B8,
    R5G6B5,
    A1R5G5B5,
    Depth16,
    Depth24,
    Depth24Stencil8,
};

constexpr bool IsCompressed(Format format)
{
    return format <= Format::Dxt5;
}

constexpr bool IsDepth(Format format)
{
    return format >= Format::Depth16;
}

struct SurfaceDesc
{
    int width = 0;
    int height = 0;
    Format format = Format::A8R8G8B8;
};

struct LockedPixels
{
    void* data = nullptr;
    /// In bytes, from one row of pixels or of compressed blocks to the next.
    int pitch = 0;
};

/// Lets go of a resource and tells how many holders it has left.
template <class Resource>
long Release(std::shared_ptr<Resource>& resource)
{
    const std::weak_ptr<Resource> watcher = resource;
    resource.reset();
    return watcher.use_count();
}

/// A picture with its rows from top to bottom, in the device or in ordinary memory.
class Surface
{
public:
    /// In the device when a context is given. Use the device's Create functions.
    Surface(const SurfaceDesc& desc, const std::shared_ptr<GlContext>& context, bool mipmaps);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    const SurfaceDesc& GetDesc() const { return m_desc; }
    /// Opens all pixels for reading and writing. The smaller levels of a texture follow at Unlock.
    DeviceResult Lock(LockedPixels& pixels);
    DeviceResult Unlock();

    // For the rest of the library.

    /// OpenGL's texture; 0 in ordinary memory.
    unsigned GetName() const { return m_name; }
    bool HasMipmaps() const { return m_mipmaps; }
    /// The device writes to it: the next lock has to fetch the pixels.
    void OnDrawnInto();

private:
    bool IsUsable() const { return m_name == 0 || !m_context.expired(); }
    void Upload(const void* pixels);
    void Download();

    SurfaceDesc m_desc;
    std::weak_ptr<GlContext> m_context;
    unsigned m_name = 0;
    bool m_mipmaps;
    bool m_locked = false;
    bool m_hasContent = false;
    /// Most textures are written once; only those that are locked again keep their copy.
    bool m_keepsCopy;
    std::vector<std::byte> m_copy;
};

class Texture
{
public:
    explicit Texture(std::shared_ptr<Surface> top) : m_top(std::move(top)) {}

    /// The largest level.
    const std::shared_ptr<Surface>& GetSurfaceLevel() const { return m_top; }

private:
    std::shared_ptr<Surface> m_top;
};

/// Vertices or indices. It starts as zeros.
class Buffer
{
public:
    explicit Buffer(std::size_t size) : m_bytes(size) {}

    /// A size of 0 means all that follows. What was drawn before does not change.
    DeviceResult Lock(int offset, int size, void*& data);
    void Unlock() { m_locked = false; }

    bool IsLocked() const { return m_locked; }
    const std::vector<std::byte>& GetBytes() const { return m_bytes; }

private:
    std::vector<std::byte> m_bytes;
    bool m_locked = false;
};
} // namespace Platform::Gpu
