#pragma once

#include "engine/graphics/texture_manager.h"
#include "particles/kit/glim_host.h"

namespace Particles
{

/// What every texture is that the engine hands to the kit.
class CGlimTexture : public GlimParticles::GlimGraphics::ITexture
{
public:
    /// Null draws untextured.
    virtual Engine::CRefPointer<Engine::Graphics::CTextureHandle> GetHandle() const = 0;
};

/// The kit's device on top of the graphics object.
class CGlimDevice final : public GlimParticles::GlimGraphics::IDevice
{
public:
    using Blend = GlimParticles::GlimGraphics::Blend;
    using IBitmap = GlimParticles::GlimGraphics::IBitmap;
    using ITexture = GlimParticles::GlimGraphics::ITexture;
    using IVertexBuffer = GlimParticles::GlimGraphics::IVertexBuffer;

    explicit CGlimDevice(Engine::Graphics::CGraphics& graphics) : m_graphics(graphics) {}

    int SetRenderState(GlimParticles::GlimGraphics::RenderState state, bool on) override;
    int SetBlendFunc(Blend source, Blend destination) override;
    int SetTransform(const Engine::CMatrix34& matrix) override;
    int SetTexture(int stage, ITexture* texture) override;
    bool GetColorOrder() const override;
    int CreateBitmap(std::unique_ptr<IBitmap>& out, const GlimParticles::GlimGraphics::ImageData& image) override;
    int CreateTexture(std::unique_ptr<ITexture>& out, const IBitmap& bitmap) override;
    int CreateVertexBuffer(std::unique_ptr<IVertexBuffer>& out, int vertexCount, int vertexSize,
                           std::uint32_t format) override;
    int DrawQuads(IVertexBuffer& buffer, int firstQuad, int quadCount) override;

private:
    Engine::Graphics::CGraphics& m_graphics;
    Engine::CRefPointer<Engine::Graphics::CTextureHandle> m_currentTexture;
};

} // namespace Particles
