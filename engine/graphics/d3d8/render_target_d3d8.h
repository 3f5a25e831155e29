#pragma once

#include "engine/graphics/render_target.h"
#include "platform/gpu/resources.h"

namespace Engine::Graphics
{
class CGraphics_D3D8;

/// The top level of a texture or, as the default target, the device's back buffer with its depth surface.
class CRenderTarget_D3D8 final : public CRenderTarget
{
public:
    using CRenderTarget::CRenderTarget;
    ~CRenderTarget_D3D8() override { ReleaseAll(); }

    void Invalidate(bool contextGone) override;
    void Restore() override;
    void SaveImage() override;
    void CopyFromBackBuffer() override;

    /// Makes it stand for the back buffer, which must be the device's target.
    void CreateDefault();
    /// Directs the device's drawing here.
    void SetActive();
    /// The saved image goes too.
    void ReleaseAll();

    /// Null for the default target.
    const std::shared_ptr<Platform::Gpu::Texture>& GetTexture() const { return m_texture; }

private:
    void RestoreDefault(const CGraphics_D3D8& driver);
    void RestoreTexture(const CGraphics_D3D8& driver);

    std::shared_ptr<Platform::Gpu::Texture> m_texture;
    std::shared_ptr<Platform::Gpu::Surface> m_surface;
    std::shared_ptr<Platform::Gpu::Surface> m_depthSurface;
    /// In ordinary memory; every Restore puts it back.
    std::shared_ptr<Platform::Gpu::Surface> m_savedImage;
    bool m_isDefault = false;
    bool m_hadTexture = false;
};
} // namespace Engine::Graphics
