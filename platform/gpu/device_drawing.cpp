#include "platform/gpu/device.h"
#include "platform/gpu/opengl.h"
#include "platform/gpu/pipeline.h"

#include <algorithm>

namespace Platform::Gpu
{
namespace
{
struct Assembly
{
    GLenum mode;
    int verticesEach;
    /// What the first primitive of a strip or a fan needs beyond the others.
    int extraVertices;

    std::int64_t CountVertices(int primitives) const { return std::int64_t{primitives} * verticesEach + extraVertices; }
};

/// By Topology.
constexpr Assembly kAssemblies[] = {{GL_POINTS, 1, 0},    {GL_LINES, 2, 0},          {GL_LINE_STRIP, 1, 1},
                                    {GL_TRIANGLES, 3, 0}, {GL_TRIANGLE_STRIP, 1, 2}, {GL_TRIANGLE_FAN, 1, 2}};

template <class Index>
std::int64_t FindHighest(const std::byte* indices, std::int64_t count)
{
    const auto* first = reinterpret_cast<const Index*>(indices);
    return *std::max_element(first, first + count);
}
} // namespace

void Device::SetStreamSource(std::shared_ptr<Buffer> vertices, int stride)
{
    m_bindings.vertices = std::move(vertices);
    m_bindings.stride = stride;
}

void Device::SetIndices(std::shared_ptr<Buffer> indices, IndexSize size, int baseVertex)
{
    m_bindings.indices = std::move(indices);
    m_bindings.indexSize = size;
    m_bindings.baseVertex = baseVertex;
}

DeviceResult Device::Clear(const ClearValues& values)
{
    if (!values.color && !values.depth && !values.stencil)
        return DeviceResult::InvalidParameter;

    const auto [red, green, blue, alpha] = Unpack(values.color.value_or(0));
    glClearColor(red, green, blue, alpha);
    glClearDepth(values.depth.value_or(1.0f));
    glClearStencil(values.stencil.value_or(0));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);

    glScissor(m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glClear((values.color ? GL_COLOR_BUFFER_BIT : 0) | (values.depth ? GL_DEPTH_BUFFER_BIT : 0) |
            (values.stencil ? GL_STENCIL_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
    m_target->OnDrawnInto();
    return DeviceResult::Ok;
}

DeviceResult Device::PrepareDraw(int baseVertex, std::int64_t vertexCount)
{
    const Buffer* vertices = m_bindings.vertices.get();
    const int stride = m_bindings.stride;
    if (!vertices || vertices->IsLocked() || baseVertex < 0 || stride < SizeOfVertex(m_states.layout) ||
        baseVertex + vertexCount > std::ssize(vertices->GetBytes()) / stride)
        return DeviceResult::InvalidParameter;

    if (!m_pipeline->Apply(m_states, m_viewport, vertices->GetBytes().data() + baseVertex * stride, stride))
        return DeviceResult::Failed;
    m_target->OnDrawnInto();
    return DeviceResult::Ok;
}

DeviceResult Device::DrawPrimitive(Topology topology, int firstVertex, int count)
{
    const Assembly& assembly = Lookup(topology, kAssemblies);
    const std::int64_t vertexCount = assembly.CountVertices(count);
    const DeviceResult result = count > 0 ? PrepareDraw(firstVertex, vertexCount) : DeviceResult::InvalidParameter;
    if (Succeeded(result))
        glDrawArrays(assembly.mode, 0, static_cast<GLsizei>(vertexCount));
    return result;
}

DeviceResult Device::DrawIndexedPrimitive(Topology topology, int firstIndex, int count)
{
    const Assembly& assembly = Lookup(topology, kAssemblies);
    const std::int64_t indexCount = assembly.CountVertices(count);
    const Buffer* buffer = m_bindings.indices.get();
    const int indexBytes = static_cast<int>(m_bindings.indexSize);
    if (!buffer || buffer->IsLocked() || count <= 0 || firstIndex < 0 ||
        firstIndex + indexCount > std::ssize(buffer->GetBytes()) / indexBytes)
        return DeviceResult::InvalidParameter;

    const std::byte* indices = buffer->GetBytes().data() + firstIndex * indexBytes;
    const bool narrow = m_bindings.indexSize == IndexSize::Bits16;
    const std::int64_t highest =
        (narrow ? FindHighest<std::uint16_t> : FindHighest<std::uint32_t>)(indices, indexCount);
    const DeviceResult result = PrepareDraw(m_bindings.baseVertex, highest + 1);
    if (Succeeded(result))
        glDrawRangeElements(assembly.mode, 0, static_cast<GLuint>(highest), static_cast<GLsizei>(indexCount),
                            narrow ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, indices);
    return result;
}

void Device::EndScene()
{
    glFlush();
}
} // namespace Platform::Gpu
