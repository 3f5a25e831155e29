#pragma once

#include "engine/graphics/graphics.h"
#include "engine/graphics/software/hardware_texture_sftw.h"
#include "engine/graphics/software/render_target_sftw.h"
#include "engine/image/dirty_rect_grid.h"
#include "platform/window_surface.h"

namespace Engine::Graphics
{
/// Draws into memory without a 3D device and copies only the dirty cells to the window. Vertex positions are pixels of
/// the logical screen: matrices, filters, lighting and the fragment tests have no effect.
class CGraphics_SFTW final : public CGraphics
{
public:
    /// Its textures are bounded by memory alone, four bytes a texel; it is meant for none larger than this side,
    /// which takes 256 MiB already.
    static constexpr int kMaxTextureSide = 8192;

    explicit CGraphics_SFTW(CGraphicsWindow& window);

    bool IsHardwareAccelerated() const override { return false; }
    bool IsSoftwareRenderer() const override { return true; }
    int GetMaxTextureSide() const override { return kMaxTextureSide; }
    /// The parts of the logical screen that the last flip copied to the window.
    std::span<const Platform::PixelRect> GetCopiedRects() const { return m_copiedRects; }

    // The driver's life and the flip: graphics_sftw.cpp.
    bool Create(std::string_view caption, const GraphicsModeParams& mode) override;
    void Destroy() override;
    void gFlipBuffers() override;

    // Resources and drawing: graphics_sftw_drawing.cpp.
    CRefPointer<CVertexBuffer> CreateVertexBuffer(int count, int stride, uint32_t format, bool dynamic) override;
    CRefPointer<CIndexBuffer> CreateIndexBuffer(int count, IndexFormat format) override;
    CRefPointer<CHardwareTexture> CreateHardwareTexture(const TextureDesc& desc) override;
    CRefPointer<CRenderTarget> CreateRenderTarget(int width, int height, CRefPointer<TextureFormat> format) override;
    CRefPointer<CPixelShader> CreatePixelShader() override;
    CRefPointer<CVertexShader> CreateVertexShader() override;
    bool gBeginScene() override
    {
        m_frameReady = false;
        return true;
    }
    void gClear(uint32_t flags) override { ClearThroughDrawList(flags); }
    void gDrawPrimitive(Primitive kind, CVertexBuffer& vertices, int first, int count, CIndexBuffer* indices) override;
    void gEndScene() override { m_frameReady = true; }
    void SetRenderTarget(CRenderTarget* target) override;
    CRenderTarget* GetRenderTarget() const override { return m_currentTarget.Get(); }
    CRenderTarget* GetDefaultRenderTarget() const override { return m_backBufferTarget.Get(); }
    void gSwitch(RenderSwitch id, bool on) override;
    void gSetBlendFunc(BlendFunc blend, uint32_t /*unchanged*/) override { m_blend = blend; }
    void gSetTexture(int stage, CHardwareTexture* texture) override;
    void gSetRenderTargetTexture(int stage, CRenderTarget* /*target*/) override { gSetTexture(stage, nullptr); }

private:
    std::optional<std::string> SwitchDevice() override;
    void OnVideoModeChanged() override {}
    void OnWindowActivate(bool active) override;
    void OnWindowExposed() override;

    bool InitSFTW();
    /// Makes and drops the back buffer.
    bool InitGDI();
    void DoneGDI();
    bool ResizeBuffer();
    void CollectUpdateRects();
    void BlitUpdateRects();
    SoftwareRasterizer::BlendMode GetBlendMode() const;

    std::unique_ptr<Platform::WindowSurface> m_backBuffer;
    CRefPointer<CRenderTarget_SFTW> m_backBufferTarget;
    CRefPointer<CRenderTarget_SFTW> m_currentTarget;
    bool m_blending = false;
    BlendFunc m_blend = kAlphaBlend;
    /// Of stage 0; the rasteriser reads no other.
    CWeakPointer<CHardwareTexture_SFTW> m_texture;

    bool m_paintPending = false;
    std::vector<UpdateRect> m_updateRects;
    std::vector<Platform::PixelRect> m_copiedRects;
};
} // namespace Engine::Graphics
