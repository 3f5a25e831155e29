#pragma once

#include "engine/core/referenced.h"
#include "engine/geometry/matrix.h"
#include "engine/graphics/fixed_function.h"
#include "engine/graphics/graphics_types.h"

namespace Engine::Graphics
{
class CBitmap;
class CHardwareTexture;
class CIndexBuffer;
class CPixelShader;
class CRenderTarget;
class CVertexBuffer;
class CVertexShader;
class TextureFormat;
struct PixelFormat;
struct TextureDesc;

/// What a driver does with its device. Operations with an empty body are those that a device may lack.
/// Objects passed in must have been made by the same driver.
class CRenderDevice
{
public:
    virtual ~CRenderDevice() = default;

    virtual bool IsHardwareAccelerated() const { return true; }
    virtual bool IsSoftwareRenderer() const { return false; }
    /// The longest side of a texture that the device is meant to make, 0 before it is created. Whoever sizes a
    /// texture from outside data refuses what exceeds it.
    virtual int GetMaxTextureSide() const = 0;

    // Resources.

    /// `format` combines VertexFormat flags.
    virtual CRefPointer<CVertexBuffer> CreateVertexBuffer(int count, int stride, uint32_t format, bool dynamic) = 0;
    virtual CRefPointer<CIndexBuffer> CreateIndexBuffer(int count, IndexFormat format) = 0;
    /// Logs and returns null on failure.
    virtual CRefPointer<CHardwareTexture> CreateHardwareTexture(const TextureDesc& desc) = 0;
    virtual CRefPointer<CRenderTarget> CreateRenderTarget(int width, int height, CRefPointer<TextureFormat> format) = 0;
    /// No driver has shaders: each logs that and returns null.
    virtual CRefPointer<CPixelShader> CreatePixelShader() = 0;
    virtual CRefPointer<CVertexShader> CreateVertexShader() = 0;

    // The frame.

    /// False when nothing may be drawn this frame.
    virtual bool gBeginScene() = 0;
    /// `flags` combines ClearFlag values. Depth is cleared to 1, stencil to 0.
    virtual void gClear(uint32_t flags) = 0;
    /// Draws `count` primitives from primitive `first` on; for strips and fans `first` is a vertex. With an index
    /// buffer both count in it.
    virtual void gDrawPrimitive(Primitive kind, CVertexBuffer& vertices, int first, int count,
                                CIndexBuffer* indices = nullptr) = 0;
    virtual void gEndScene() = 0;
    /// Presents the frame, if it has been ended since the last gBeginScene.
    virtual void gFlipBuffers() = 0;
    /// Copies the game's picture, at the logical screen's size; call it before the flip. Throws in a driver that
    /// cannot.
    virtual void GetBackBufferBitmap(CBitmap& bitmap);

    // Targets.

    /// Null stands for the default target.
    virtual void SetRenderTarget(CRenderTarget* target) = 0;
    virtual CRenderTarget* GetRenderTarget() const = 0;
    /// The target that stands for the back buffer.
    virtual CRenderTarget* GetDefaultRenderTarget() const = 0;
    virtual void gSetViewport(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}

    // Projections. On the back buffer the area of `width` x `height` lands in the mode's viewport.

    /// The origin is at the top left and y grows downwards.
    virtual void gSetOrtho2D(float /*width*/, float /*height*/, float /*zNear*/, float /*zFar*/) {}
    virtual void gSetOrthoCentered(float /*width*/, float /*height*/, float /*zNear*/, float /*zFar*/) {}
    virtual void gSetPerspective(float /*width*/, float /*height*/, float /*zNear*/, float /*zFar*/) {}
    /// These two pass the device's matrix as it is. It is all zero in a driver without projections.
    virtual void gSetProjectionMatrix(const CMatrix44& /*matrix*/) {}
    virtual CMatrix44 gGetProjectionMatrix();

    // States that CGraphics shadows: drawing code asks CGraphics for them instead. `unchanged` combines Unchanged
    // flags.

    virtual void gSwitch(RenderSwitch id, bool on) = 0;
    virtual void gSetBlendFunc(BlendFunc blend, uint32_t unchanged = 0) = 0;
    virtual void gSetTextureFilter(int /*stage*/, FilterState /*filter*/, uint32_t /*unchanged*/ = 0) {}

    // Texture stages.

    /// Null switches texturing off.
    virtual void gSetTexture(int stage, CHardwareTexture* texture) = 0;
    virtual void gSetRenderTargetTexture(int stage, CRenderTarget* target) = 0;
    virtual void gSetTextureAddress(int /*stage*/, TextureAddress /*u*/, TextureAddress /*v*/) {}
    virtual void gSetTexCoordGen(int /*stage*/, TexCoordGen /*mode*/) {}
    virtual void gSetTextureMatrix(int /*stage*/, const CMatrix34& /*matrix*/) {}
    virtual void gSetTextureCombine(int /*stage*/, CombineOperation /*operation*/, CombineChannel /*channel*/,
                                    const CombineArgument& /*first*/, const CombineArgument& /*second*/)
    {
    }

    // Faces and fragment tests.

    virtual void gSetCullMode(CullMode /*mode*/) {}
    virtual void gSetFrontFace(FrontFace /*face*/) {}
    virtual void gSetDepthFunc(Comparison /*comparison*/) {}
    /// `reference` runs from 0 to 1.
    virtual void gSetAlphaFunc(Comparison /*comparison*/, float /*reference*/) {}
    virtual void gSetColorMask(bool /*red*/, bool /*green*/, bool /*blue*/, bool /*alpha*/) {}
    virtual void gSetStencilMask(uint32_t /*writeMask*/) {}
    virtual void gSetStencilOp(StencilOp /*stencilFail*/, StencilOp /*depthFail*/, StencilOp /*pass*/) {}
    virtual void gSetStencilFunc(Comparison /*comparison*/, int /*reference*/, uint32_t /*mask*/) {}

    // Lighting.

    /// Also switches the light on.
    virtual void gSetLight(int /*index*/, const Light& /*light*/) {}
    virtual void gSetMaterial(MaterialFace /*face*/, const Material& /*material*/) {}
    virtual void gSetColorMaterial(ColorMaterial /*color*/) {}
    virtual void gSetAmbientLight(const CColor& /*color*/) {}
    virtual void gSetLocalViewer(bool /*on*/) {}
    virtual void gSetTwoSidedLighting(bool /*on*/) {}
    virtual void gSetShadeModel(ShadeModel /*model*/) {}
    virtual void gSetFog(const Fog& /*fog*/) {}
};
} // namespace Engine::Graphics
