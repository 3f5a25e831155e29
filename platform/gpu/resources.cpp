#include "platform/gpu/resources.h"

#include "platform/gpu/opengl.h"
#include "platform/gpu/states.h"

namespace Platform::Gpu
{
namespace
{
struct Storage
{
    GLenum internalFormat;
    /// Of a pixel, or of a compressed block.
    int bytes;
    GLenum format = 0;
    GLenum type = 0;
};

/// By Format. The premultiplied compressions are stored like their plain twins.
constexpr Storage kStorage[] = {
    {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 8},
    {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 16},
    {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 16},
    {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 16},
    {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 16},
    {GL_RGBA4, 2, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV},
    {GL_RGBA8, 4, GL_BGRA, GL_UNSIGNED_BYTE},
    {GL_RGB8, 4, GL_BGRA, GL_UNSIGNED_BYTE},
    {GL_RGB8, 3, GL_BGR, GL_UNSIGNED_BYTE},
    {GL_RGB8, 2, GL_RGB, GL_UNSIGNED_SHORT_5_6_5},
    {GL_RGB5_A1, 2, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV},
    {GL_DEPTH_COMPONENT16, 2, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT},
    {GL_DEPTH_COMPONENT24, 4, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT},
    {GL_DEPTH24_STENCIL8, 4, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8},
};

/// Pixels, or compressed blocks, along a side.
int UnitsAlong(int side, Format format)
{
    constexpr int kBlockSide = 4;
    return IsCompressed(format) ? (side + kBlockSide - 1) / kBlockSide : side;
}

int PitchOf(const SurfaceDesc& desc)
{
    return UnitsAlong(desc.width, desc.format) * Lookup(desc.format, kStorage).bytes;
}

std::size_t SizeOf(const SurfaceDesc& desc)
{
    return static_cast<std::size_t>(PitchOf(desc)) * UnitsAlong(desc.height, desc.format);
}

/// On a unit that no stage uses.
void BindForEditing(GLuint name)
{
    glActiveTexture(GL_TEXTURE0 + kStageCount);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}
} // namespace

Surface::Surface(const SurfaceDesc& desc, const std::shared_ptr<GlContext>& context, bool mipmaps)
    : m_desc(desc), m_context(context), m_mipmaps(mipmaps), m_keepsCopy(!context)
{
    if (!context)
        return;
    glGenTextures(1, &m_name);
    Upload(nullptr);
}

Surface::~Surface()
{
    if (!m_context.expired())
        glDeleteTextures(1, &m_name);
}

DeviceResult Surface::Lock(LockedPixels& pixels)
{
    if (m_locked || !IsUsable())
        return DeviceResult::InvalidParameter;
    if (m_copy.empty())
    {
        m_copy.resize(SizeOf(m_desc));
        if (m_hasContent)
            Download();
    }
    m_locked = true;
    pixels = {m_copy.data(), PitchOf(m_desc)};
    return DeviceResult::Ok;
}

DeviceResult Surface::Unlock()
{
    if (!m_locked || !IsUsable())
        return DeviceResult::InvalidParameter;
    m_locked = false;
    if (m_name == 0)
        return DeviceResult::Ok;

    Upload(m_copy.data());
    if (m_mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    m_hasContent = true;
    if (!m_keepsCopy)
        m_copy = std::vector<std::byte>();
    return glGetError() == GL_OUT_OF_MEMORY ? DeviceResult::OutOfMemory : DeviceResult::Ok;
}

void Surface::OnDrawnInto()
{
    m_hasContent = true;
    if (!m_locked)
        m_copy.clear();
}

void Surface::Upload(const void* pixels)
{
    const Storage& storage = Lookup(m_desc.format, kStorage);
    const auto [width, height, format] = m_desc;
    BindForEditing(m_name);
    if (IsCompressed(format))
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, storage.internalFormat, width, height, 0,
                               static_cast<GLsizei>(SizeOf(m_desc)), pixels);
    else if (pixels)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, storage.format, storage.type, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(storage.internalFormat), width, height, 0, storage.format,
                     storage.type, nullptr);
}

void Surface::Download()
{
    const Storage& storage = Lookup(m_desc.format, kStorage);
    BindForEditing(m_name);
    if (IsCompressed(m_desc.format))
        glGetCompressedTexImage(GL_TEXTURE_2D, 0, m_copy.data());
    else
        glGetTexImage(GL_TEXTURE_2D, 0, storage.format, storage.type, m_copy.data());
    m_keepsCopy = true;
}

DeviceResult Buffer::Lock(int offset, int size, void*& data)
{
    if (offset < 0 || size < 0 || size > std::ssize(m_bytes) - offset)
        return DeviceResult::InvalidParameter;
    m_locked = true;
    data = m_bytes.data() + offset;
    return DeviceResult::Ok;
}
} // namespace Platform::Gpu
