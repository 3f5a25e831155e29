#include "particles/glim_device.h"

#include "engine/core/exception.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/vertex_buffer.h"
#include "engine/image/bitmap_io.h"

#include <cstring>

namespace Particles
{
namespace
{

using namespace Engine;
using namespace Engine::Graphics;
namespace Kit = GlimParticles::GlimGraphics;

constexpr std::pair<std::uint32_t, std::uint32_t> kVertexFields[] = {
    {Kit::VertexField::Position, VertexFormat::Position},    {Kit::VertexField::PositionW, VertexFormat::ReciprocalW},
    {Kit::VertexField::Color, VertexFormat::Color},          {Kit::VertexField::TexCoords0, VertexFormat::TexCoord0},
    {Kit::VertexField::TexCoords1, VertexFormat::TexCoord1}, {Kit::VertexField::TexCoords2, VertexFormat::TexCoord2},
    {Kit::VertexField::TexCoords3, VertexFormat::TexCoord3},
};

class CGlimVertexBuffer final : public Kit::IVertexBuffer
{
public:
    explicit CGlimVertexBuffer(CRefPointer<CVertexBuffer> buffer) : m_buffer(std::move(buffer)) {}

    CVertexBuffer& GetBuffer() const { return *m_buffer; }

    int RestoreBuffer() override
    {
        m_buffer->Restore();
        return Kit::kSuccess;
    }

    int InvalidateBuffer() override
    {
        m_buffer->Invalidate();
        return Kit::kSuccess;
    }

    int Write(std::span<const std::byte> data, int offsetBytes, bool discard) override
    {
        void* target = TryLock(offsetBytes, static_cast<int>(data.size()), discard);
        if (!target)
            return Kit::kFailure;
        std::memcpy(target, data.data(), data.size());
        m_buffer->Unlock();
        return Kit::kSuccess;
    }

private:
    void* TryLock(int offset, int size, bool discard) const
    {
        try
        {
            return m_buffer->Lock(offset, size, discard);
        }
        catch (const CException&)
        {
            return nullptr;
        }
    }

    CRefPointer<CVertexBuffer> m_buffer;
};

struct CGlimBitmap final : Kit::IBitmap
{
    explicit CGlimBitmap(const Kit::ImageData& data) : image(data) {}

    Kit::ImageData image;
};

/// A texture made from an image that a particle file stores.
class CGlimBitmapTexture final : public CGlimTexture
{
public:
    CGlimBitmapTexture(CGraphics& graphics, CRefPointer<CBitmap> bitmap)
        : m_list(graphics), m_handle(m_list.Create({.source = std::move(bitmap), .releaseSourcePixels = false}))
    {
    }

    CRefPointer<CTextureHandle> GetHandle() const override { return m_handle; }

    /// Despite its name, this gives the texture up.
    int Restore() override
    {
        m_list.Clear();
        return Kit::kSuccess;
    }

    Kit::TextureMemory GetMemory() const override
    {
        const CHardwareTexture* texture = m_handle->GetTexture();
        return {.video = texture ? static_cast<std::int64_t>(texture->GetVideoMemorySize()) : 0};
    }

private:
    CTextureList m_list;
    CRefPointer<CTextureHandle> m_handle;
};

bool FillBitmap(CBitmap& bitmap, const Kit::ImageData& image)
{
    if (image.isEncoded)
    {
        CMemoryStream stream(image.bytes);
        return BitmapIO::LoadIntoBitmap(bitmap, stream);
    }
    if (!bitmap.Create(image.width, image.height) || !bitmap.HasPixels() ||
        image.bytes.size() < bitmap.GetData().pixels.Size())
        return false;
    std::memcpy(bitmap.GetPixels(), image.bytes.data(), bitmap.GetData().pixels.Size());
    return true;
}

} // namespace

int CGlimDevice::SetRenderState(Kit::RenderState state, bool on)
{
    if (state == Kit::RenderState::Blending)
        m_graphics.SetState(RenderSwitch::Blend, on);
    return Kit::kSuccess;
}

int CGlimDevice::SetBlendFunc(Blend source, Blend destination)
{
    const auto isKnown = [](Blend factor) { return factor >= Blend::Zero && factor <= Blend::SourceAlphaSaturate; };
    // The engine lists the same factors in the same order, but counts from 1.
    const auto toEngine = [](Blend factor) { return static_cast<BlendFactor>(static_cast<int>(factor) + 1); };
    if (isKnown(source) && isKnown(destination))
        m_graphics.SetBlendFunc({toEngine(source), toEngine(destination)});
    return Kit::kSuccess;
}

int CGlimDevice::SetTransform(const CMatrix34& /*matrix*/)
{
    return Kit::kSuccess;
}

int CGlimDevice::SetTexture(int /*stage*/, ITexture* texture)
{
    m_currentTexture = texture ? static_cast<CGlimTexture*>(texture)->GetHandle() : nullptr;
    SetTextureStage0(m_currentTexture.Get(), m_graphics);
    if (texture)
        m_graphics.SetTextureFilter(kLinearFilter);
    return Kit::kSuccess;
}

bool CGlimDevice::GetColorOrder() const
{
    return m_graphics.AreColorsInEngineOrder();
}

int CGlimDevice::CreateBitmap(std::unique_ptr<IBitmap>& out, const Kit::ImageData& image)
{
    out = std::make_unique<CGlimBitmap>(image);
    return Kit::kSuccess;
}

int CGlimDevice::CreateTexture(std::unique_ptr<ITexture>& out, const IBitmap& bitmap)
{
    const auto pixels = MakeRef<CBitmap>();
    if (!FillBitmap(*pixels, static_cast<const CGlimBitmap&>(bitmap).image))
        return Kit::kFailure;
    out = std::make_unique<CGlimBitmapTexture>(m_graphics, pixels);
    return Kit::kSuccess;
}

int CGlimDevice::CreateVertexBuffer(std::unique_ptr<IVertexBuffer>& out, int vertexCount, int vertexSize,
                                    std::uint32_t format)
{
    std::uint32_t engineFormat = 0;
    for (const auto& [kitField, engineField] : kVertexFields)
        if ((format & kitField) != 0)
            engineFormat |= engineField;
    CRefPointer<CVertexBuffer> buffer = m_graphics.CreateVertexBuffer(vertexCount, vertexSize, engineFormat, true);
    if (!buffer)
        return Kit::kFailure;
    // A loading screen may draw particles before the other device objects are back.
    buffer->SetRestorePass(RestorePass::First);
    out = std::make_unique<CGlimVertexBuffer>(std::move(buffer));
    return Kit::kSuccess;
}

int CGlimDevice::DrawQuads(IVertexBuffer& buffer, int firstQuad, int quadCount)
{
    m_graphics.RecordParticleQuads(static_cast<CGlimVertexBuffer&>(buffer).GetBuffer(), firstQuad, quadCount,
                                   m_currentTexture.Get());
    return Kit::kSuccess;
}

} // namespace Particles
