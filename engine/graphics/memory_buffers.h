#pragma once

#include "engine/graphics/vertex_buffer.h"

#include <cstddef>
#include <vector>

// The buffers of the drivers that draw from ordinary memory. They keep their contents through every invalidation.

namespace Engine::Graphics
{
class CMemoryVertexBuffer final : public CVertexBuffer
{
public:
    CMemoryVertexBuffer(CGraphics& owner, int count, int stride, uint32_t format, bool dynamic);

    void* Lock(int offset, int size, bool discard) override;
    void Unlock() override { m_lockOffset = 0; }
    /// The start of the buffer while it is not locked.
    void* GetData() override { return m_bytes.data() + m_lockOffset; }

    const std::byte* GetVertices() const { return m_bytes.data(); }

private:
    std::vector<std::byte> m_bytes;
    int m_lockOffset = 0;
};

class CMemoryIndexBuffer final : public CIndexBuffer
{
public:
    CMemoryIndexBuffer(CGraphics& owner, int count, IndexFormat format);

    bool Lock() override { return true; }
    void Unlock() override {}
    void* GetData() override { return m_bytes.data(); }

private:
    std::vector<std::byte> m_bytes;
};
} // namespace Engine::Graphics
