#pragma once

#include "engine/graphics/device_object.h"
#include "engine/graphics/graphics_types.h"

namespace Engine::Graphics
{
class CVertexBuffer : public CDeviceObject
{
public:
    /// `format` combines VertexFormat flags.
    CVertexBuffer(CGraphics& owner, int count, int stride, uint32_t format, bool dynamic)
        : CDeviceObject(owner), m_count(count), m_stride(stride), m_format(format), m_dynamic(dynamic)
    {
    }

    /// Opens a range of bytes for writing and returns its start. With `discard` the rest of the buffer may be lost.
    /// Throws when the range is not within the buffer.
    virtual void* Lock(int offset, int size, bool discard) = 0;
    virtual void Unlock() = 0;
    /// The start of the locked range.
    virtual void* GetData() = 0;

    int GetCount() const { return m_count; }
    int GetStride() const { return m_stride; }
    int GetByteSize() const { return m_count * m_stride; }
    uint32_t GetFormat() const { return m_format; }

private:
    int m_count;
    int m_stride;
    uint32_t m_format;
    bool m_dynamic;
};

class CIndexBuffer : public CDeviceObject
{
public:
    CIndexBuffer(CGraphics& owner, int count, IndexFormat format)
        : CDeviceObject(owner), m_count(count), m_format(format)
    {
    }

    /// Opens the whole buffer for writing.
    virtual bool Lock() = 0;
    virtual void Unlock() = 0;
    virtual void* GetData() = 0;

    int GetCount() const { return m_count; }
    IndexFormat GetFormat() const { return m_format; }
    int GetIndexSize() const { return m_format == IndexFormat::Bits16 ? 2 : 4; }

private:
    int m_count;
    IndexFormat m_format;
};
} // namespace Engine::Graphics
