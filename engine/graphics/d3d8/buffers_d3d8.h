#pragma once

#include "engine/graphics/vertex_buffer.h"
#include "platform/gpu/resources.h"

// Both come back empty from a restore, for their owners to fill again.

namespace Engine::Graphics
{
class CVertexBuffer_D3D8 final : public CVertexBuffer
{
public:
    using CVertexBuffer::CVertexBuffer;

    void Invalidate(bool contextGone) override;
    void Restore() override;
    void* Lock(int offset, int size, bool discard) override;
    void Unlock() override;
    /// Null while it is not locked.
    void* GetData() override { return m_lockedData; }

    const std::shared_ptr<Platform::Gpu::Buffer>& GetBuffer() const { return m_buffer; }

private:
    std::shared_ptr<Platform::Gpu::Buffer> m_buffer;
    void* m_lockedData = nullptr;
};

class CIndexBuffer_D3D8 final : public CIndexBuffer
{
public:
    using CIndexBuffer::CIndexBuffer;

    void Invalidate(bool contextGone) override;
    void Restore() override;
    bool Lock() override;
    void Unlock() override;
    /// Null while it is not locked.
    void* GetData() override { return m_lockedData; }

    const std::shared_ptr<Platform::Gpu::Buffer>& GetBuffer() const { return m_buffer; }

private:
    std::shared_ptr<Platform::Gpu::Buffer> m_buffer;
    void* m_lockedData = nullptr;
};
} // namespace Engine::Graphics
