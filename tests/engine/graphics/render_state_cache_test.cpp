#include "engine/core/format.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/render_state_cache.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Graphics;

namespace
{
struct RecordingDevice : CRenderDevice
{
    std::string calls;

    void gSwitch(RenderSwitch id, bool on) override { calls += FormatString("switch %d=%d; ", id, on); }
    void gSetBlendFunc(BlendFunc, uint32_t unchanged) override { calls += FormatString("blend /%d; ", unchanged); }
    void gSetTextureFilter(int, FilterState, uint32_t unchanged) override
    {
        calls += FormatString("filter /%d; ", unchanged);
    }

    int GetMaxTextureSide() const override { return 0; }
    CRefPointer<CVertexBuffer> CreateVertexBuffer(int, int, uint32_t, bool) override { return {}; }
    CRefPointer<CIndexBuffer> CreateIndexBuffer(int, IndexFormat) override { return {}; }
    CRefPointer<CHardwareTexture> CreateHardwareTexture(const TextureDesc&) override { return {}; }
    CRefPointer<CRenderTarget> CreateRenderTarget(int, int, CRefPointer<TextureFormat>) override { return {}; }
    CRefPointer<CPixelShader> CreatePixelShader() override { return {}; }
    CRefPointer<CVertexShader> CreateVertexShader() override { return {}; }
    bool gBeginScene() override { return true; }
    void gClear(uint32_t) override {}
    void gDrawPrimitive(Primitive, CVertexBuffer&, int, int, CIndexBuffer*) override {}
    void gEndScene() override {}
    void gFlipBuffers() override {}
    void SetRenderTarget(CRenderTarget*) override {}
    CRenderTarget* GetRenderTarget() const override { return nullptr; }
    CRenderTarget* GetDefaultRenderTarget() const override { return nullptr; }
    void gSetTexture(int, CHardwareTexture*) override {}
    void gSetRenderTargetTexture(int, CRenderTarget*) override {}
};
} // namespace

TEST(RenderStateCache, SendsOnlyDifferencesUntilItIsReset)
{
    RecordingDevice device;
    RenderStateCache cache;
    const auto apply = [&] {
        cache.Apply(device);
        return std::exchange(device.calls, {});
    };
    EXPECT_EQ(apply(), "");

    cache.requested[RenderSwitch::Blend] = true;
    cache.requested[RenderSwitch::DepthTest] = false;
    cache.requested.blend = kAlphaBlend;
    cache.requested.filter = kPointFilter;
    EXPECT_EQ(apply(), "switch 1=0; switch 3=1; blend /0; filter /0; ");
    EXPECT_EQ(apply(), "");

    cache.requested[RenderSwitch::Blend] = false;
    cache.requested.blend.destination = BlendFactor::One;
    cache.requested.filter.magnification = TextureFilter::Linear;
    EXPECT_EQ(apply(), "switch 3=0; blend /1; filter /5; ");

    cache.Reset();
    EXPECT_EQ(apply(), "switch 1=0; switch 3=0; blend /0; filter /0; ");
}
