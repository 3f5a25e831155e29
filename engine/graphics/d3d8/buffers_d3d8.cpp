#include "engine/graphics/d3d8/buffers_d3d8.h"

#include "engine/graphics/d3d8/device_calls.h"
#include "engine/graphics/d3d8/graphics_d3d8.h"

namespace Engine::Graphics
{
using Platform::DeviceResult;

void CVertexBuffer_D3D8::Invalidate(bool)
{
    Unlock();
    m_buffer.reset();
}

void CVertexBuffer_D3D8::Restore()
{
    const CGraphics_D3D8* driver = CGraphics_D3D8::Of(*this);
    if (driver && !m_buffer)
        Require(driver->GetDevice().CreateBuffer(int64_t{GetCount()} * GetStride(), m_buffer),
                "CVertexBuffer_D3D8::CreateVertexBuffer() : FAILED");
}

void* CVertexBuffer_D3D8::Lock(int offset, int size, bool)
{
    RequireNamed(m_buffer ? m_buffer->Lock(offset, size, m_lockedData) : DeviceResult::DeviceNotReset,
                 "CVertexBuffer_D3D8::Lock()");
    return m_lockedData;
}

void CVertexBuffer_D3D8::Unlock()
{
    if (m_buffer)
        m_buffer->Unlock();
    m_lockedData = nullptr;
}

void CIndexBuffer_D3D8::Invalidate(bool)
{
    Unlock();
    m_buffer.reset();
}

void CIndexBuffer_D3D8::Restore()
{
    const CGraphics_D3D8* driver = CGraphics_D3D8::Of(*this);
    if (driver && !m_buffer)
        Require(driver->GetDevice().CreateBuffer(int64_t{GetCount()} * GetIndexSize(), m_buffer),
                "CIndexBuffer_D3D8::CreateIndexBuffer() : FAILED");
}

bool CIndexBuffer_D3D8::Lock()
{
    const DeviceResult result = m_buffer ? m_buffer->Lock(0, 0, m_lockedData) : DeviceResult::DeviceNotReset;
    if (!Succeeded(result))
        CLog::Instance().WriteLine("CIndexBuffer_D3D8::Lock() : %s", DXErrorName(result));
    return Succeeded(result);
}

void CIndexBuffer_D3D8::Unlock()
{
    if (m_buffer)
        m_buffer->Unlock();
    m_lockedData = nullptr;
}
} // namespace Engine::Graphics
