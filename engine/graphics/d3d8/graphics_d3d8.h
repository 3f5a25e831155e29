#pragma once

#include "engine/graphics/hardware_graphics.h"
#include "platform/gpu/adapter.h"

#include <algorithm>

namespace Engine::Graphics
{
class CDeviceObject;
class CRenderTarget_D3D8;

/// Draws through the platform's fixed-function device. That device is lost when a fullscreen window loses the focus;
/// gBeginScene then refuses frames until it can reset the device and restore every device object.
class CGraphics_D3D8 final : public CHardwareGraphics
{
public:
    explicit CGraphics_D3D8(CGraphicsWindow& window);
    ~CGraphics_D3D8() override;

    // For the driver's own resources.

    /// The driver of a device object, as long as it has a device; otherwise null.
    static CGraphics_D3D8* Of(const CDeviceObject& object);
    Platform::Gpu::Device& GetDevice() const { return *m_device; }
    const Platform::Gpu::Caps& GetCaps() const { return m_adapter->GetCaps(); }
    int GetMaxTextureSide() const override
    {
        return m_adapter ? std::min(GetCaps().maxTextureWidth, GetCaps().maxTextureHeight) : 0;
    }
    bool HasDepthSurface() const { return m_presentation.depthFormat.has_value(); }

    // The driver's life: graphics_d3d8.cpp.
    bool LoadDriverLibrary() override;
    void FreeDriverLibrary() override;
    bool Create(std::string_view caption, const GraphicsModeParams& mode) override;
    void Destroy() override;
    bool gBeginScene() override;

    // Resources and the frame: graphics_d3d8_drawing.cpp.
    CRefPointer<CVertexBuffer> CreateVertexBuffer(int count, int stride, uint32_t format, bool dynamic) override;
    CRefPointer<CIndexBuffer> CreateIndexBuffer(int count, IndexFormat format) override;
    CRefPointer<CHardwareTexture> CreateHardwareTexture(const TextureDesc& desc) override;
    CRefPointer<CRenderTarget> CreateRenderTarget(int width, int height, CRefPointer<TextureFormat> format) override;
    CRefPointer<CPixelShader> CreatePixelShader() override;
    CRefPointer<CVertexShader> CreateVertexShader() override;
    void gClear(uint32_t flags) override;
    void gDrawPrimitive(Primitive kind, CVertexBuffer& vertices, int first, int count, CIndexBuffer* indices) override;
    void gEndScene() override;
    void gFlipBuffers() override;
    void SetRenderTarget(CRenderTarget* target) override;
    CRenderTarget* GetRenderTarget() const override;
    CRenderTarget* GetDefaultRenderTarget() const override;
    void gSetViewport(int x, int y, int width, int height) override;

    // Texture stages: graphics_d3d8_texturing.cpp.
    void gSetTexture(int stage, CHardwareTexture* texture) override;
    void gSetRenderTargetTexture(int stage, CRenderTarget* target) override;
    void gSetTextureFilter(int stage, FilterState filter, uint32_t unchanged) override;
    void gSetTextureAddress(int stage, TextureAddress u, TextureAddress v) override;
    void gSetTexCoordGen(int stage, TexCoordGen mode) override;
    void gSetTextureMatrix(int stage, const CMatrix34& matrix) override;
    void gSetTextureCombine(int stage, CombineOperation operation, CombineChannel channel, const CombineArgument& first,
                            const CombineArgument& second) override;

    // All other states: graphics_d3d8_states.cpp.
    void gSetProjectionMatrix(const CMatrix44& matrix) override;
    CMatrix44 gGetProjectionMatrix() override;
    void gSetWorldMatrix(const CMatrix34& matrix) override;
    void gSetViewMatrix(const CMatrix34& matrix) override;
    void gSwitch(RenderSwitch id, bool on) override;
    void gSetBlendFunc(BlendFunc blend, uint32_t unchanged) override;
    void gSetCullMode(CullMode mode) override;
    void gSetDepthFunc(Comparison comparison) override;
    void gSetAlphaFunc(Comparison comparison, float reference) override;
    void gSetColorMask(bool red, bool green, bool blue, bool alpha) override;
    void gSetStencilMask(uint32_t writeMask) override;
    void gSetStencilOp(StencilOp stencilFail, StencilOp depthFail, StencilOp pass) override;
    void gSetStencilFunc(Comparison comparison, int reference, uint32_t mask) override;
    void gSetLight(int index, const Light& light) override;
    void gSetMaterial(MaterialFace face, const Material& material) override;
    void gSetColorMaterial(ColorMaterial color) override;
    void gSetAmbientLight(const CColor& color) override;
    void gSetLocalViewer(bool on) override;
    void gSetShadeModel(ShadeModel model) override;
    void gSetFog(const Fog& fog) override;

private:
    std::optional<std::string> SwitchDevice() override;
    void OnVideoModeChanged() override;
    void OnWindowActivate(bool active) override;
    void CheckCapabilities() override;

    bool CreateDevice();
    bool OpenDevice();
    bool PrepareDevice();
    void ReleaseDevice();
    void BuildPresentParameters();
    /// False while the device cannot be used.
    bool RecoverDevice();
    bool ResetLostDevice();

    void SetDefaultStates();
    void ResizeQuadIndexBuffer();
    void DrawQuads(int first, int count);
    Platform::Gpu::RenderStates& DeviceRenderStates() const { return m_device->GetStates().render; }
    Platform::Gpu::StageStates& DeviceStage(int stage) const { return m_device->GetStates().stages.at(stage); }

    std::shared_ptr<Platform::Gpu::Adapter> m_adapter;
    std::shared_ptr<Platform::Gpu::Device> m_device;
    Platform::Gpu::PresentParameters m_presentation;
    /// Turns quads into pairs of triangles.
    std::shared_ptr<Platform::Gpu::Buffer> m_quadIndices;
    CRefPointer<CRenderTarget_D3D8> m_defaultTarget;
    CRefPointer<CRenderTarget_D3D8> m_currentTarget;
    /// When the first of the frames that could not begin was tried.
    std::optional<int64_t> m_failureTime;
    bool m_wasFullscreen = false;
};
} // namespace Engine::Graphics
