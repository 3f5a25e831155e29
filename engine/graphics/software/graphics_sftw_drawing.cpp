#include "engine/core/log.h"
#include "engine/graphics/software/graphics_sftw.h"
#include "engine/graphics/software/primitives.h"

#include <algorithm>

namespace Engine::Graphics
{
namespace
{
using SoftwareRasterizer::BlendMode;

struct KnownBlend
{
    BlendFunc func;
    BlendMode mode;
};

constexpr KnownBlend kKnownBlends[] = {
    {kAlphaBlend, BlendMode::Alpha},
    {{BlendFactor::One, BlendFactor::One}, BlendMode::Add},
    {{BlendFactor::SrcAlpha, BlendFactor::One}, BlendMode::AddAlpha},
    {{BlendFactor::One, BlendFactor::InvSrcAlpha}, BlendMode::Premultiplied},
};
} // namespace

CRefPointer<CVertexBuffer> CGraphics_SFTW::CreateVertexBuffer(int count, int stride, uint32_t format, bool dynamic)
{
    return MakeRef<CMemoryVertexBuffer>(*this, count, stride, format, dynamic);
}

CRefPointer<CIndexBuffer> CGraphics_SFTW::CreateIndexBuffer(int count, IndexFormat format)
{
    return MakeRef<CMemoryIndexBuffer>(*this, count, format);
}

CRefPointer<CHardwareTexture> CGraphics_SFTW::CreateHardwareTexture(const TextureDesc& desc)
{
    const auto texture = MakeRef<CHardwareTexture_SFTW>(*this);
    if (texture->Create(desc))
        return texture;
    CLog::Instance().WriteLine("CGraphics_SFTW::CreateHardwareTexture() : FAILED");
    return nullptr;
}

CRefPointer<CRenderTarget> CGraphics_SFTW::CreateRenderTarget(int width, int height, CRefPointer<TextureFormat> format)
{
    const auto target = MakeRef<CRenderTarget_SFTW>(*this);
    target->Create(width, height, std::move(format));
    return target;
}

CRefPointer<CPixelShader> CGraphics_SFTW::CreatePixelShader()
{
    CLog::Instance().WriteLine("Engine::Graphics::CPixelShader_SFTW : FAILED : NOT IMPLEMENTED");
    return nullptr;
}

CRefPointer<CVertexShader> CGraphics_SFTW::CreateVertexShader()
{
    CLog::Instance().WriteLine("Engine::Graphics::CVertexShader_SFTW : FAILED : NOT IMPLEMENTED");
    return nullptr;
}

void CGraphics_SFTW::SetRenderTarget(CRenderTarget* target)
{
    m_currentTarget = target ? static_cast<CRenderTarget_SFTW*>(target) : m_backBufferTarget.Get();
}

void CGraphics_SFTW::gSwitch(RenderSwitch id, bool on)
{
    if (id == RenderSwitch::Blend)
        m_blending = on;
}

void CGraphics_SFTW::gSetTexture(int stage, CHardwareTexture* texture)
{
    if (stage == 0)
        m_texture = static_cast<CHardwareTexture_SFTW*>(texture);
}

BlendMode CGraphics_SFTW::GetBlendMode() const
{
    const auto known = std::ranges::find(kKnownBlends, m_blend, &KnownBlend::func);
    return m_blending && known != std::end(kKnownBlends) ? known->mode : BlendMode::Copy;
}

void CGraphics_SFTW::gDrawPrimitive(Primitive kind, CVertexBuffer& vertices, int first, int count,
                                    CIndexBuffer* indices)
{
    ApplyRenderStates();
    SoftwareRasterizer::DrawState state{.target = m_currentTarget->GetPixels(), .mode = GetBlendMode()};
    if (const CHardwareTexture_SFTW* texture = m_texture.Get())
    {
        if (!texture->IsCreated())
            return;
        state.texture = texture->GetTexels();
    }
    SoftwareRasterizer::DrawPrimitives(state, kind, static_cast<CMemoryVertexBuffer&>(vertices), first, count, indices);
}
} // namespace Engine::Graphics
