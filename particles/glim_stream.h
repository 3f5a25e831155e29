#pragma once

#include "particles/kit/glim_host.h"

namespace Particles
{

/// Lets the kit read an engine stream.
class CGlimStream final : public GlimParticles::IGlimStream
{
public:
    explicit CGlimStream(Engine::CStream& stream) : m_stream(stream) {}

    int Read(void* buffer, int size) override { return m_stream.Read(buffer, size); }
    int Write(const void* buffer, int size) override { return m_stream.Write(buffer, size); }
    void Seek(int offset, Engine::SeekOrigin origin) override { m_stream.Seek(offset, origin); }
    int Tell() override { return m_stream.Tell(); }

private:
    Engine::CStream& m_stream;
};

} // namespace Particles
