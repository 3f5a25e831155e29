#include "particles/kit/glim_host.h"

#include <algorithm>

namespace GlimParticles::GlimGraphics
{
namespace
{

class CRawVertexBuffer final : public IVertexBuffer
{
public:
    explicit CRawVertexBuffer(std::unique_ptr<IRawVertexBuffer> raw) : m_raw(std::move(raw)) {}

    IRawVertexBuffer& GetRaw() const { return *m_raw; }

    int Write(std::span<const std::byte> data, int offsetBytes, bool discard) override
    {
        if (const int result = m_raw->Lock(offsetBytes, static_cast<int>(data.size()), discard); result != kSuccess)
            return result;
        std::ranges::copy(data, m_raw->GetData() + offsetBytes);
        return m_raw->Unlock();
    }

private:
    std::unique_ptr<IRawVertexBuffer> m_raw;
};

} // namespace

int IDevice::CreateVertexBuffer(std::unique_ptr<IVertexBuffer>& out, int vertexCount, int vertexSize,
                                std::uint32_t format)
{
    std::unique_ptr<IRawVertexBuffer> raw;
    const int result = CreateRawVertexBuffer(raw, vertexCount, vertexSize, format);
    if (result == kSuccess)
        out = std::make_unique<CRawVertexBuffer>(std::move(raw));
    return result;
}

int IDevice::DrawQuads(IVertexBuffer& buffer, int firstQuad, int quadCount)
{
    return DrawRawQuads(dynamic_cast<CRawVertexBuffer&>(buffer).GetRaw(), firstQuad, quadCount);
}

int IDevice::CreateRawVertexBuffer(std::unique_ptr<IRawVertexBuffer>&, int, int, std::uint32_t)
{
    return kFailure;
}

int IDevice::DrawRawQuads(IRawVertexBuffer&, int, int)
{
    return kFailure;
}

} // namespace GlimParticles::GlimGraphics
