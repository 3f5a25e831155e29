#include "engine/graphics/memory_buffers.h"

#include "engine/core/exception.h"

namespace Engine::Graphics
{
CMemoryVertexBuffer::CMemoryVertexBuffer(CGraphics& owner, int count, int stride, uint32_t format, bool dynamic)
    : CVertexBuffer(owner, count, stride, format, dynamic), m_bytes(static_cast<size_t>(GetByteSize()))
{
}

void* CMemoryVertexBuffer::Lock(int offset, int size, bool)
{
    if (offset < 0 || size < 0 || size > GetByteSize() - offset)
        throw CException("CVertexBuffer::Lock(%d, %d) : FAILED : The buffer has %d bytes", offset, size, GetByteSize());
    m_lockOffset = offset;
    return GetData();
}

CMemoryIndexBuffer::CMemoryIndexBuffer(CGraphics& owner, int count, IndexFormat format)
    : CIndexBuffer(owner, count, format), m_bytes(static_cast<size_t>(count * GetIndexSize()))
{
}
} // namespace Engine::Graphics
