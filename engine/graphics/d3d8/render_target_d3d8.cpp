#include "engine/graphics/d3d8/render_target_d3d8.h"

#include "engine/graphics/d3d8/device_calls.h"
#include "engine/graphics/d3d8/graphics_d3d8.h"
#include "engine/graphics/d3d8/texture_format_d3d8.h"

namespace Engine::Graphics
{
namespace Gpu = Platform::Gpu;

void CRenderTarget_D3D8::Invalidate(bool)
{
    ReleaseAndLog(m_depthSurface, "m_pd3dZBuffer");
    ReleaseAndLog(m_surface, "m_pd3dSurface");
    ReleaseAndLog(m_texture, "m_pd3dTexture");
}

void CRenderTarget_D3D8::ReleaseAll()
{
    ReleaseAndLog(m_savedImage, "m_pd3dRestoreSurface");
    ReleaseAndLog(m_surface, "m_pd3dSurface");
    ReleaseAndLog(m_texture, "m_pd3dTexture");
    ReleaseAndLog(m_depthSurface, "m_pd3dZBuffer");
    m_isDefault = false;
}

void CRenderTarget_D3D8::CreateDefault()
{
    const Gpu::Device& device = CGraphics_D3D8::Of(*this)->GetDevice();
    m_isDefault = true;
    m_surface = device.GetRenderTarget();
    if (!m_surface)
        throw CException("CRenderTarget_D3D8::CreateDefault() : FAILED");
    m_depthSurface = device.GetDepthSurface();
}

void CRenderTarget_D3D8::Restore()
{
    const CGraphics_D3D8* driver = CGraphics_D3D8::Of(*this);
    if (!driver || m_surface || !(m_isDefault || GetFormat()))
        return;

    if (m_isDefault)
        RestoreDefault(*driver);
    else
        RestoreTexture(*driver);
    if (m_savedImage && !Succeeded(driver->GetDevice().CopyRects(*m_savedImage, *m_surface)))
        CLog::Instance().WriteLine("CRenderTarget_D3D8::Restore() : CopyRects(...) : FAILED");

    // A reset leaves the device drawing into the back buffer.
    if (!m_isDefault && driver->GetRenderTarget() == this)
        SetActive();
}

void CRenderTarget_D3D8::RestoreDefault(const CGraphics_D3D8& driver)
{
    m_surface = driver.GetDevice().GetRenderTarget();
    if (!m_surface)
        throw CException("CRenderTarget_D3D8::Restore() : GetRenderTarget(...) : FAILED");
    m_depthSurface = driver.GetDevice().GetDepthSurface();
    if (driver.HasDepthSurface() && !m_depthSurface)
        throw CException("CRenderTarget_D3D8::Restore() : GetDepthStencilSurface(...) : FAILED");
}

void CRenderTarget_D3D8::RestoreTexture(const CGraphics_D3D8& driver)
{
    const Gpu::SurfaceDesc desc{GetTextureSize(), GetTextureSize(), TextureFormat_D3D8::CodeOf(*GetFormat())};
    Require(driver.GetDevice().CreateTexture(desc, Gpu::TextureUse::RenderTarget, m_texture),
            m_hadTexture ? "CRenderTarget_D3D8::Restore() : D3DXCreateTexture(...) : FAILED"
                         : "CRenderTarget_D3D8::Create(...) : FAILED");
    m_hadTexture = true;
    m_surface = m_texture->GetSurfaceLevel();
}

void CRenderTarget_D3D8::SaveImage()
{
    const CGraphics_D3D8* driver = CGraphics_D3D8::Of(*this);
    if (!driver || !m_texture)
        return;

    Gpu::Device& device = driver->GetDevice();
    if (!m_savedImage)
        Require(device.CreateImageSurface(m_surface->GetDesc(), m_savedImage),
                "CRenderTarget_D3D8::SaveImage() : CreateImageSurface() : FAILED");
    if (Succeeded(device.CopyRects(*m_surface, *m_savedImage)))
        return;
    ReleaseAndLog(m_savedImage, "m_pd3dRestoreSurface");
    throw CException("CRenderTarget_D3D8::Invalidate() : CopyRects(...) : FAILED");
}

void CRenderTarget_D3D8::CopyFromBackBuffer()
{
    const CGraphics_D3D8* driver = CGraphics_D3D8::Of(*this);
    if (!driver || !m_surface)
        return;
    if (const auto& backBuffer = static_cast<CRenderTarget_D3D8*>(driver->GetDefaultRenderTarget())->m_surface)
        driver->GetDevice().CopyRects(*backBuffer, *m_surface);
}

void CRenderTarget_D3D8::SetActive()
{
    CGraphics_D3D8& driver = *CGraphics_D3D8::Of(*this);
    Require(driver.GetDevice().SetRenderTarget(m_surface, m_depthSurface), "CRenderTarget_D3D8::SetActive() : FAILED");
    if (m_isDefault)
        driver.ResetViewport();
    else
        Require(driver.GetDevice().SetViewport({0, 0, GetWidth(), GetHeight()}),
                "CRenderTarget_D3D8::SetActive() : SetViewport(...) : FAILED");
}
} // namespace Engine::Graphics
