#include "particles/kit/quad_stream.h"

#include "particles/kit/glim_exception.h"

#include <cstring>
#include <utility>

namespace GlimParticles
{
namespace
{

struct LongVertex
{
    static constexpr std::uint32_t kFormat = ShortVertex::kFormat | GlimGraphics::VertexField::PositionW;

    Engine::CVector3 position;
    float w;
    std::uint32_t color;
    Engine::CVector2 uv;
};

template <class Vertex>
std::byte* Put(std::byte* out, const Vertex& vertex)
{
    std::memcpy(out, &vertex, sizeof vertex);
    return out + sizeof vertex;
}

} // namespace

void CheckDeviceResult(int result, const char* message)
{
    if (result < 0)
        throw GlimGraphics::CGlimGraphicsException(message, result);
}

void CQuadStream::Open(GlimGraphics::IDevice& device, bool shortVertices)
{
    Close();
    const int vertexSize = shortVertices ? sizeof(ShortVertex) : sizeof(LongVertex);
    const std::uint32_t format = shortVertices ? ShortVertex::kFormat : LongVertex::kFormat;
    CheckDeviceResult(device.CreateVertexBuffer(m_buffer, kCapacity * 4, vertexSize, format),
                      "Can't particles vertex buffer");
    m_device = &device;
    m_shortVertices = shortVertices;
    m_quadBytes = 4 * vertexSize;
    m_vertices.resize(static_cast<std::size_t>(kCapacity) * m_quadBytes);
}

void CQuadStream::Close()
{
    *this = {};
}

GlimGraphics::IDevice& CQuadStream::GetDevice() const
{
    if (!IsOpen())
        throw CGlimException("The Glim library is not initialized");
    return *m_device;
}

std::uint32_t CQuadStream::Pack(const Engine::CColor& color) const
{
    const auto toByte = [](float value) { return Engine::FloatToInt<std::uint8_t>(value * 255 + 0.5f); };
    const std::uint32_t packed = Engine::PackRGBA(toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
    return m_redIsLow ? packed : Engine::SwapRedBlue(packed);
}

void CQuadStream::Add(const Corners& corners, const TexCoords& texCoords, const Engine::CColor& color)
{
    if (m_waitingQuads == 0)
        m_redIsLow = m_device->GetColorOrder();
    const std::uint32_t packed = Pack(color);
    const Engine::CVector2 uvs[] = {{texCoords.left, texCoords.top},
                                    {texCoords.right, texCoords.top},
                                    {texCoords.right, texCoords.bottom},
                                    {texCoords.left, texCoords.bottom}};
    std::byte* out = m_vertices.data() + m_waitingQuads * m_quadBytes;
    for (std::size_t i = 0; i < corners.size(); ++i)
        out = m_shortVertices ? Put(out, ShortVertex{corners[i], packed, uvs[i]})
                              : Put(out, LongVertex{corners[i], 1, packed, uvs[i]});

    if (m_drawnQuads + ++m_waitingQuads == kCapacity)
        Flush();
}

void CQuadStream::Flush()
{
    const int count = std::exchange(m_waitingQuads, 0);
    if (count == 0)
        return;
    const auto data = std::span(m_vertices).first(static_cast<std::size_t>(count) * m_quadBytes);
    CheckDeviceResult(m_buffer->Write(data, m_drawnQuads * m_quadBytes, m_drawnQuads == 0),
                      "Can't copy data to particles vertex buffer");
    m_device->DrawQuads(*m_buffer, m_drawnQuads, count);
    m_drawnQuads = (m_drawnQuads + count) % kCapacity;
}

} // namespace GlimParticles
