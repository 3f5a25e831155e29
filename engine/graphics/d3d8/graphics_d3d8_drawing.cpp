#include "engine/graphics/d3d8/buffers_d3d8.h"
#include "engine/graphics/d3d8/device_calls.h"
#include "engine/graphics/d3d8/device_codes.h"
#include "engine/graphics/d3d8/graphics_d3d8.h"
#include "engine/graphics/d3d8/hardware_texture_d3d8.h"
#include "engine/graphics/d3d8/render_target_d3d8.h"

#include <algorithm>

namespace Engine::Graphics
{
namespace Gpu = Platform::Gpu;

namespace
{
constexpr int kQuadCapacity = 2048;
constexpr int kQuadCorners = 4;
constexpr int kTrianglesInQuad = 2;
constexpr uint16_t kQuadIndices[] = {0, 2, 3, 0, 1, 2};

struct DevicePrimitive
{
    Gpu::Topology topology = Gpu::Topology::Triangles;
    /// From the number of a primitive to that of its first vertex.
    int step = 1;
};

/// By Primitive, without quads.
constexpr DevicePrimitive kPrimitives[] = {
    {Gpu::Topology::Points},       {Gpu::Topology::Lines, 2},      {Gpu::Topology::LineStrip},
    {Gpu::Topology::Triangles, 3}, {Gpu::Topology::TriangleStrip}, {Gpu::Topology::TriangleFan},
};

Gpu::VertexLayout ToDeviceFVF(uint32_t format)
{
    using namespace VertexFormat;
    return {.transformed = (format & ReciprocalW) != 0,
            .normal = (format & Normal) != 0,
            .diffuse = (format & Color) != 0,
            .specular = (format & SecondColor) != 0,
            .coordinateSets = std::popcount(format & (TexCoord0 | TexCoord1 | TexCoord2 | TexCoord3))};
}
} // namespace

CRefPointer<CVertexBuffer> CGraphics_D3D8::CreateVertexBuffer(int count, int stride, uint32_t format, bool dynamic)
{
    const auto buffer = MakeRef<CVertexBuffer_D3D8>(*this, count, stride, format, dynamic);
    buffer->Restore();
    return buffer;
}

CRefPointer<CIndexBuffer> CGraphics_D3D8::CreateIndexBuffer(int count, IndexFormat format)
{
    const auto buffer = MakeRef<CIndexBuffer_D3D8>(*this, count, format);
    buffer->Restore();
    return buffer;
}

CRefPointer<CHardwareTexture> CGraphics_D3D8::CreateHardwareTexture(const TextureDesc& desc)
{
    const auto texture = MakeRef<CHardwareTexture_D3D8>(*this);
    if (texture->Create(desc))
        return texture;
    CLog::Instance().WriteLine("CGraphics_D3D8::CreateHardwareTexture() : FAILED");
    return nullptr;
}

CRefPointer<CRenderTarget> CGraphics_D3D8::CreateRenderTarget(int width, int height, CRefPointer<TextureFormat> format)
{
    const auto target = MakeRef<CRenderTarget_D3D8>(*this);
    target->Create(width, height, std::move(format));
    return target;
}

CRefPointer<CPixelShader> CGraphics_D3D8::CreatePixelShader()
{
    CLog::Instance().WriteLine("Engine::Graphics::CPixelShader_D3D8 : FAILED : NOT IMPLEMENTED");
    return nullptr;
}

CRefPointer<CVertexShader> CGraphics_D3D8::CreateVertexShader()
{
    CLog::Instance().WriteLine("Engine::Graphics::CVertexShader_D3D8 : FAILED : NOT IMPLEMENTED");
    return nullptr;
}

void CGraphics_D3D8::ResizeQuadIndexBuffer()
{
    Require(m_device->CreateBuffer(kQuadCapacity * sizeof kQuadIndices, m_quadIndices),
            "CGraphics_D3D8::ResizeQuadIndexBuffer() : FAILED");
    void* data = nullptr;
    Require(m_quadIndices->Lock(0, 0, data), "CGraphics_D3D8::ResizeQuadIndexBuffer() : Lock(...) : FAILED");

    auto* index = static_cast<uint16_t*>(data);
    for (int quad = 0; quad < kQuadCapacity; ++quad)
        for (const uint16_t corner : kQuadIndices)
            *index++ = static_cast<uint16_t>(quad * kQuadCorners + corner);
    m_quadIndices->Unlock();
}

void CGraphics_D3D8::gClear(uint32_t flags)
{
    ClearThroughDrawList(flags);
    if (flags == 0)
        return;

    Gpu::ClearValues values;
    if (flags & ClearFlag::Color)
        values.color = ToDeviceColor(GetClearColor());
    if (flags & ClearFlag::Depth)
        values.depth = 1.0f;
    if (flags & ClearFlag::Stencil)
        values.stencil = 0;
    Require(m_device->Clear(values), "CGraphics_D3D8::gClear(...) : FAILED");
}

void CGraphics_D3D8::gDrawPrimitive(Primitive kind, CVertexBuffer& vertices, int first, int count,
                                    CIndexBuffer* indices)
{
    ApplyRenderStates();
    m_device->GetStates().layout = ToDeviceFVF(vertices.GetFormat());
    m_device->SetStreamSource(static_cast<CVertexBuffer_D3D8&>(vertices).GetBuffer(), vertices.GetStride());
    if (kind == Primitive::Quads)
        return DrawQuads(first, count);

    DevicePrimitive primitive;
    Translate(primitive, kind, kPrimitives);
    if (!indices)
    {
        m_device->DrawPrimitive(primitive.topology, first * primitive.step, count);
        return;
    }
    const auto size = indices->GetFormat() == IndexFormat::Bits16 ? Gpu::IndexSize::Bits16 : Gpu::IndexSize::Bits32;
    m_device->SetIndices(static_cast<CIndexBuffer_D3D8*>(indices)->GetBuffer(), size, 0);
    m_device->DrawIndexedPrimitive(primitive.topology, first * primitive.step, count);
}

void CGraphics_D3D8::DrawQuads(int first, int count)
{
    for (int done = 0; done < count; done += kQuadCapacity)
    {
        m_device->SetIndices(m_quadIndices, Gpu::IndexSize::Bits16, (first + done) * kQuadCorners);
        m_device->DrawIndexedPrimitive(Gpu::Topology::Triangles, 0,
                                       std::min(count - done, kQuadCapacity) * kTrianglesInQuad);
    }
}

void CGraphics_D3D8::gEndScene()
{
    DrawBorderBars();
    m_device->EndScene();
    m_frameReady = true;
}

void CGraphics_D3D8::gFlipBuffers()
{
    if (m_frameReady)
        m_device->Present();
}

void CGraphics_D3D8::SetRenderTarget(CRenderTarget* target)
{
    auto* next = target ? static_cast<CRenderTarget_D3D8*>(target) : m_defaultTarget.Get();
    if (m_currentTarget == next)
        return;
    next->SetActive();
    m_currentTarget = next;
}

CRenderTarget* CGraphics_D3D8::GetRenderTarget() const
{
    return m_currentTarget.Get();
}

CRenderTarget* CGraphics_D3D8::GetDefaultRenderTarget() const
{
    return m_defaultTarget.Get();
}

void CGraphics_D3D8::gSetViewport(int x, int y, int width, int height)
{
    Require(m_device->SetViewport({x, y, width, height}), "gSetViewport() : SetViewport(...) : FAILED");
}
} // namespace Engine::Graphics
