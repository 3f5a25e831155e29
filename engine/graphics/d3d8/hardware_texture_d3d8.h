#pragma once

#include "engine/graphics/hardware_texture.h"
#include "platform/gpu/resources.h"

namespace Engine::Graphics
{
class CGraphics_D3D8;

/// A square texture whose side is a power of two; a bitmap of another size is resampled to fill it.
class CHardwareTexture_D3D8 final : public CHardwareTexture
{
public:
    using CHardwareTexture::CHardwareTexture;

    void Invalidate(bool contextGone) override;
    /// Throws when the source's pixels have been released and not reloaded.
    void Restore() override;
    bool IsCreated() const override { return m_texture != nullptr; }
    void UpdateRect(const CRect& rect) override;

    const std::shared_ptr<Platform::Gpu::Texture>& GetTexture() const { return m_texture; }

private:
    void CreateInternal(CGraphics_D3D8& driver);
    /// Gives up the texture and throws when the device fails.
    void WriteBlock(const CBitmapData& picture, CPoint size);

    std::shared_ptr<Platform::Gpu::Texture> m_texture;
};
} // namespace Engine::Graphics
