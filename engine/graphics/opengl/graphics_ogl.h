#pragma once

#include "engine/graphics/hardware_graphics.h"
#include "engine/graphics/opengl/texture_stages.h"

namespace Platform
{
class GlContext;
}

namespace Engine::Graphics
{
class CRenderTarget_OGL;

/// Draws through the fixed-function pipeline of OpenGL 1.3 or later, from client arrays. OpenGL's errors are not read.
class CGraphics_OGL final : public CHardwareGraphics
{
public:
    explicit CGraphics_OGL(CGraphicsWindow& window);
    ~CGraphics_OGL() override;

    // For the driver's own resources.
    bool HasContext() const { return m_context != nullptr; }
    const GlExtensions& GetExtensions() const { return m_extensions; }
    CTextureStages& GetStages() { return m_stages; }

    int GetMaxTextureSide() const override { return m_maxTextureSide; }

    // The driver's life: graphics_ogl.cpp.
    bool Create(std::string_view caption, const GraphicsModeParams& mode) override;
    void Destroy() override;

    // Resources and the frame: graphics_ogl_drawing.cpp.
    CRefPointer<CVertexBuffer> CreateVertexBuffer(int count, int stride, uint32_t format, bool dynamic) override;
    CRefPointer<CIndexBuffer> CreateIndexBuffer(int count, IndexFormat format) override;
    CRefPointer<CHardwareTexture> CreateHardwareTexture(const TextureDesc& desc) override;
    CRefPointer<CRenderTarget> CreateRenderTarget(int width, int height, CRefPointer<TextureFormat> format) override;
    CRefPointer<CPixelShader> CreatePixelShader() override;
    CRefPointer<CVertexShader> CreateVertexShader() override;
    bool gBeginScene() override;
    void gClear(uint32_t flags) override;
    void gDrawPrimitive(Primitive kind, CVertexBuffer& vertices, int first, int count, CIndexBuffer* indices) override;
    void gEndScene() override;
    void gFlipBuffers() override;
    void GetBackBufferBitmap(CBitmap& bitmap) override;
    void SetRenderTarget(CRenderTarget* target) override;
    CRenderTarget* GetRenderTarget() const override;
    CRenderTarget* GetDefaultRenderTarget() const override;
    void gSetViewport(int x, int y, int width, int height) override;

    // Texture stages: graphics_ogl_texturing.cpp.
    void gSetTexture(int stage, CHardwareTexture* texture) override;
    void gSetRenderTargetTexture(int stage, CRenderTarget* target) override;
    void gSetTextureFilter(int stage, FilterState filter, uint32_t unchanged) override;
    void gSetTextureAddress(int stage, TextureAddress u, TextureAddress v) override;
    void gSetTexCoordGen(int stage, TexCoordGen mode) override;
    void gSetTextureMatrix(int stage, const CMatrix34& matrix) override;
    void gSetTextureCombine(int stage, CombineOperation operation, CombineChannel channel, const CombineArgument& first,
                            const CombineArgument& second) override;

    // All other states: graphics_ogl_states.cpp.
    void gSetProjectionMatrix(const CMatrix44& matrix) override;
    CMatrix44 gGetProjectionMatrix() override;
    void gSetWorldMatrix(const CMatrix34& matrix) override;
    void gSetViewMatrix(const CMatrix34& matrix) override;
    void gSwitch(RenderSwitch id, bool on) override;
    void gSetBlendFunc(BlendFunc blend, uint32_t unchanged) override;
    void gSetCullMode(CullMode mode) override;
    void gSetFrontFace(FrontFace face) override;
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
    void gSetTwoSidedLighting(bool on) override;
    void gSetShadeModel(ShadeModel model) override;
    void gSetFog(const Fog& fog) override;

private:
    std::optional<std::string> SwitchDevice() override;
    void OnVideoModeChanged() override;
    void OnWindowActivate(bool active) override;
    void CheckVersion() override;

    bool CreateContext();
    void ReadDriverInfo();
    bool ProbeDevice();
    void GoOnScreen();
    void SetDefaultStates();
    void ApplySwapInterval();
    void DestroyWindow();

    /// Loads one of OpenGL's matrices and goes back to the model-view mode.
    static void LoadMatrix(GLenum mode, const CMatrix44& matrix);
    void LoadModelView();

    std::unique_ptr<Platform::GlContext> m_context;
    GlExtensions m_extensions;
    int m_maxTextureSide = 0;
    CTextureStages m_stages;
    FrontFace m_frontFace = FrontFace::CounterClockwise;
    CRefPointer<CRenderTarget_OGL> m_defaultTarget;
    CRefPointer<CRenderTarget_OGL> m_currentTarget;
};
} // namespace Engine::Graphics
