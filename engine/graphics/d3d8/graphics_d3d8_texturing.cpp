#include "engine/graphics/d3d8/device_codes.h"
#include "engine/graphics/d3d8/graphics_d3d8.h"
#include "engine/graphics/d3d8/hardware_texture_d3d8.h"
#include "engine/graphics/d3d8/render_target_d3d8.h"

namespace Engine::Graphics
{
namespace Gpu = Platform::Gpu;

namespace
{
// Each in the order of the engine's enumeration.
constexpr Gpu::Address kAddresses[] = {Gpu::Address::Wrap, Gpu::Address::Clamp, Gpu::Address::Mirror};
constexpr Gpu::Filter kFilters[] = {Gpu::Filter::Point, Gpu::Filter::Linear, Gpu::Filter::Anisotropic};
constexpr Gpu::Filter kMipFilters[] = {Gpu::Filter::None, Gpu::Filter::Linear, Gpu::Filter::Anisotropic};
constexpr Gpu::Operation kOperations[] = {
    Gpu::Operation::Disable,
    Gpu::Operation::SelectFirst,
    Gpu::Operation::SelectFirst,
    Gpu::Operation::Modulate,
    Gpu::Operation::Modulate2X,
    Gpu::Operation::Modulate4X,
    Gpu::Operation::Add,
    Gpu::Operation::AddSigned,
    Gpu::Operation::Subtract,
    Gpu::Operation::BlendByDiffuseAlpha,
    Gpu::Operation::BlendByTextureAlpha,
    Gpu::Operation::BlendByCurrentAlpha,
    Gpu::Operation::DotProduct,
};
constexpr Gpu::Argument kArguments[] = {Gpu::Argument::Current, Gpu::Argument::Texture, Gpu::Argument::Factor,
                                        Gpu::Argument::Diffuse, Gpu::Argument::Specular};

/// From a direction to a place on the texture, whose rows run downwards.
constexpr Gpu::Matrix kDirectionToTexture{0.5f, 0, 0, 0, 0, -0.5f, 0, 0, 0, 0, 1, 0, 0.5f, 0.5f, 0, 1};

Gpu::PackedColor ToTextureFactor(const CColor& color, bool forColor)
{
    const auto round = [](float channel) { return FloatToInt<uint8_t>(ClampUnit(channel) * 255.0 + 0.5); };
    return SwapRedBlue(forColor ? PackRGBA(round(color.r), round(color.g), round(color.b), round(1.0f))
                                : PackRGBA(0, 0, 0, round(color.r)));
}
} // namespace

void CGraphics_D3D8::gSetTexture(int stage, CHardwareTexture* texture)
{
    DeviceStage(stage).texture = texture ? static_cast<CHardwareTexture_D3D8*>(texture)->GetTexture() : nullptr;
    if (!texture)
        return;
    if (stage == 0)
        SetTextureFilter(kPointFilter);
    else
        gSetTextureFilter(stage, kPointFilter, 0);
}

void CGraphics_D3D8::gSetRenderTargetTexture(int stage, CRenderTarget* target)
{
    DeviceStage(stage).texture = target ? static_cast<CRenderTarget_D3D8*>(target)->GetTexture() : nullptr;
}

void CGraphics_D3D8::gSetTextureFilter(int stage, FilterState filter, uint32_t unchanged)
{
    Gpu::StageStates& states = DeviceStage(stage);
    if ((unchanged & Unchanged::Minification) == 0)
        Translate(states.minification, filter.minification, kFilters);
    if ((unchanged & Unchanged::Magnification) == 0)
        Translate(states.magnification, filter.magnification, kFilters);
    if ((unchanged & Unchanged::Mip) == 0)
        Translate(states.mip, filter.mip, kMipFilters);
}

void CGraphics_D3D8::gSetTextureAddress(int stage, TextureAddress u, TextureAddress v)
{
    Translate(DeviceStage(stage).addressU, u, kAddresses);
    Translate(DeviceStage(stage).addressV, v, kAddresses);
}

void CGraphics_D3D8::gSetTexCoordGen(int stage, TexCoordGen mode)
{
    Gpu::StageStates& states = DeviceStage(stage);
    if (mode == TexCoordGen::None)
    {
        states.coordinates = Gpu::CoordinateSource::Vertex;
        states.coordinateSet = 0;
    }
    else if (mode == TexCoordGen::SphereMap || mode == TexCoordGen::NormalMap)
    {
        const bool sphere = mode == TexCoordGen::SphereMap;
        states.coordinates = sphere ? Gpu::CoordinateSource::Reflection : Gpu::CoordinateSource::Normal;
        states.transform = kDirectionToTexture;
        states.transformCoordinates = true;
    }
}

void CGraphics_D3D8::gSetTextureMatrix(int stage, const CMatrix34& matrix)
{
    Gpu::StageStates& states = DeviceStage(stage);
    states.transformCoordinates = CMatrix44::FromMatrix34(matrix) != CMatrix44();
    const auto& m = matrix.m;
    if (states.transformCoordinates)
        states.transform = {m[0][0], m[1][0], 0, 0, m[0][1], m[1][1], 0, 0, m[0][3], m[1][3], 1, 0, 0, 0, 0, 1};
}

void CGraphics_D3D8::gSetTextureCombine(int stage, CombineOperation operation, CombineChannel channel,
                                        const CombineArgument& first, const CombineArgument& second)
{
    const bool forColor = channel == CombineChannel::Color;
    Gpu::Combiner& combiner = forColor ? DeviceStage(stage).color : DeviceStage(stage).alpha;
    Translate(combiner.operation, operation, kOperations, 0);
    Translate(combiner.first, first.source, kArguments);
    Translate(combiner.second, second.source, kArguments);
    for (const CombineArgument& argument : {first, second})
    {
        if (argument.source == CombineSource::Constant)
            DeviceRenderStates().textureFactor = ToTextureFactor(argument.color, forColor);
    }
}
} // namespace Engine::Graphics
