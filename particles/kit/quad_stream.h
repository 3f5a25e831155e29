#pragma once

#include "engine/core/color.h"
#include "particles/kit/glim_host.h"

#include <array>
#include <vector>

namespace GlimParticles
{

/// Gathers quads and draws them through one vertex buffer, which is appended to until it is full.
class CQuadStream
{
public:
    static constexpr int kCapacity = 512;

    /// Top left, top right, bottom right, bottom left.
    using Corners = std::array<Engine::CVector3, 4>;

    void Open(GlimGraphics::IDevice& device, bool shortVertices);
    void Close();
    bool IsOpen() const { return m_buffer != nullptr; }
    /// Throws unless the stream is open.
    GlimGraphics::IDevice& GetDevice() const;

    void Add(const Corners& corners, const TexCoords& texCoords, const Engine::CColor& color);
    void Flush();

private:
    std::uint32_t Pack(const Engine::CColor& color) const;

    GlimGraphics::IDevice* m_device = nullptr;
    std::unique_ptr<GlimGraphics::IVertexBuffer> m_buffer;
    std::vector<std::byte> m_vertices;
    int m_quadBytes = 0;
    bool m_shortVertices = false;
    bool m_redIsLow = true;
    int m_drawnQuads = 0;
    int m_waitingQuads = 0;
};

/// Throws CGlimGraphicsException with the message when a device call has failed.
void CheckDeviceResult(int result, const char* message);

/// The vertex of meshes, and of particles without the fourth position value.
struct ShortVertex
{
    static constexpr std::uint32_t kFormat =
        GlimGraphics::VertexField::Position | GlimGraphics::VertexField::Color | GlimGraphics::VertexField::TexCoords0;

    Engine::CVector3 position;
    std::uint32_t color;
    Engine::CVector2 uv;
};

} // namespace GlimParticles
