#include "engine/core/log.h"
#include "engine/graphics/d3d8/device_codes.h"
#include "engine/graphics/d3d8/graphics_d3d8.h"

#include <algorithm>

namespace Engine::Graphics
{
namespace Gpu = Platform::Gpu;

namespace
{
// Each in the order of the engine's enumeration.
constexpr Gpu::Blend kBlendFactors[] = {
    Gpu::Blend::Zero,
    Gpu::Blend::One,
    Gpu::Blend::TargetColor,
    Gpu::Blend::InverseTargetColor,
    Gpu::Blend::SourceAlpha,
    Gpu::Blend::InverseSourceAlpha,
    Gpu::Blend::TargetAlpha,
    Gpu::Blend::InverseTargetAlpha,
    Gpu::Blend::SourceAlphaSaturated,
    Gpu::Blend::SourceColor,
    Gpu::Blend::InverseSourceColor,
};
constexpr Gpu::Compare kComparisons[] = {
    Gpu::Compare::Never,   Gpu::Compare::Less,     Gpu::Compare::LessOrEqual,    Gpu::Compare::Equal,
    Gpu::Compare::Greater, Gpu::Compare::NotEqual, Gpu::Compare::GreaterOrEqual, Gpu::Compare::Always,
};
constexpr Gpu::StencilAction kStencilActions[] = {
    Gpu::StencilAction::Keep,      Gpu::StencilAction::Zero,      Gpu::StencilAction::Replace,
    Gpu::StencilAction::Increment, Gpu::StencilAction::Decrement, Gpu::StencilAction::Invert,
};
constexpr Gpu::Cull kCullModes[] = {Gpu::Cull::None, Gpu::Cull::CounterClockwise, Gpu::Cull::Clockwise};
constexpr Gpu::MaterialColor kMaterialColors[] = {Gpu::MaterialColor::Emissive, Gpu::MaterialColor::Ambient,
                                                  Gpu::MaterialColor::Diffuse, Gpu::MaterialColor::Specular};
constexpr Gpu::FogCurve kFogCurves[] = {Gpu::FogCurve::Linear, Gpu::FogCurve::Exponential,
                                        Gpu::FogCurve::ExponentialSquared};

struct DeviceSwitch
{
    RenderSwitch id;
    bool Gpu::RenderStates::*state;
};

constexpr DeviceSwitch kSwitches[] = {
    {RenderSwitch::DepthTest, &Gpu::RenderStates::depthTest},
    {RenderSwitch::DepthWrite, &Gpu::RenderStates::depthWrite},
    {RenderSwitch::Blend, &Gpu::RenderStates::blending},
    {RenderSwitch::Lighting, &Gpu::RenderStates::lighting},
    {RenderSwitch::Fog, &Gpu::RenderStates::fog},
    {RenderSwitch::ColorMaterial, &Gpu::RenderStates::useVertexColor},
};

bool IsForSourceOnly(BlendFactor factor)
{
    return factor == BlendFactor::DestColor || factor == BlendFactor::InvDestColor ||
           factor == BlendFactor::SrcAlphaSaturate;
}

Gpu::Color ToDevice(const CColor& color)
{
    return {color.r, color.g, color.b, color.a};
}

Gpu::Vector ToDevice(const CVector3& vector)
{
    return {vector.x, vector.y, vector.z};
}

Gpu::Light::Type TypeOf(const Light& light)
{
    if (light.directional)
        return Gpu::Light::Type::Directional;
    return light.spotCutoff == Light::kNoCone ? Gpu::Light::Type::Point : Gpu::Light::Type::Spot;
}
} // namespace

void CGraphics_D3D8::SetDefaultStates()
{
    gSwitch(RenderSwitch::Lighting, false);
    gSwitch(RenderSwitch::Blend, false);
    gSetBlendFunc(kAlphaBlend, 0);
    for (int stage = 0; stage < Gpu::kStageCount; ++stage)
    {
        gSetTextureAddress(stage, TextureAddress::Repeat, TextureAddress::Repeat);
        gSetTextureFilter(stage, kPointFilter, 0);
        DeviceStage(stage).color = {Gpu::Operation::Modulate, Gpu::Argument::Texture, Gpu::Argument::Diffuse};
        DeviceStage(stage).alpha.operation = Gpu::Operation::Modulate;
    }

    // A reset makes the device forget the matrices that this object goes on reporting.
    gSetWorldMatrix(GetWorldMatrix());
    gSetViewMatrix(GetViewMatrix());
}

void CGraphics_D3D8::gSetProjectionMatrix(const CMatrix44& matrix)
{
    m_device->GetStates().projection = ToDeviceMatrix(matrix);
}

CMatrix44 CGraphics_D3D8::gGetProjectionMatrix()
{
    return std::bit_cast<CMatrix44>(m_device->GetStates().projection).Transposed();
}

void CGraphics_D3D8::gSetWorldMatrix(const CMatrix34& matrix)
{
    CGraphics::gSetWorldMatrix(matrix);
    m_device->GetStates().world = ToDeviceMatrix(CMatrix44::FromMatrix34(matrix));
}

void CGraphics_D3D8::gSetViewMatrix(const CMatrix34& matrix)
{
    CGraphics::gSetViewMatrix(matrix);
    m_device->GetStates().view = ToDeviceMatrix(CMatrix44::FromMatrix34(matrix));
}

void CGraphics_D3D8::gSwitch(RenderSwitch id, bool on)
{
    const auto found = std::ranges::find(kSwitches, id, &DeviceSwitch::id);
    if (found != std::end(kSwitches))
        DeviceRenderStates().*found->state = on;
    else
        CLog::Instance().WriteLine("CGraphics_D3D8::gSwitch(%d) : Undefined value", static_cast<int>(id));
}

void CGraphics_D3D8::gSetBlendFunc(BlendFunc blend, uint32_t unchanged)
{
    if ((unchanged & Unchanged::Source) == 0)
        Translate(DeviceRenderStates().sourceBlend, blend.source, kBlendFactors);
    if ((unchanged & Unchanged::Destination) == 0 && !IsForSourceOnly(blend.destination))
        Translate(DeviceRenderStates().targetBlend, blend.destination, kBlendFactors);
}

void CGraphics_D3D8::gSetCullMode(CullMode mode)
{
    Translate(DeviceRenderStates().cull, mode, kCullModes, 0);
}

void CGraphics_D3D8::gSetDepthFunc(Comparison comparison)
{
    Translate(DeviceRenderStates().depthCompare, comparison, kComparisons);
}

void CGraphics_D3D8::gSetAlphaFunc(Comparison comparison, float reference)
{
    Translate(DeviceRenderStates().alphaCompare, comparison, kComparisons);
    DeviceRenderStates().alphaReference = ChannelToByte(reference);
}

void CGraphics_D3D8::gSetColorMask(bool red, bool green, bool blue, bool alpha)
{
    DeviceRenderStates().writeChannels = {red, green, blue, alpha};
}

void CGraphics_D3D8::gSetStencilMask(uint32_t writeMask)
{
    DeviceRenderStates().stencilWriteMask = writeMask;
}

void CGraphics_D3D8::gSetStencilOp(StencilOp stencilFail, StencilOp depthFail, StencilOp pass)
{
    Gpu::RenderStates& states = DeviceRenderStates();
    Translate(states.onStencilFail, stencilFail, kStencilActions);
    Translate(states.onDepthFail, depthFail, kStencilActions);
    Translate(states.onStencilPass, pass, kStencilActions);
}

void CGraphics_D3D8::gSetStencilFunc(Comparison comparison, int reference, uint32_t mask)
{
    Gpu::RenderStates& states = DeviceRenderStates();
    Translate(states.stencilCompare, comparison, kComparisons);
    states.stencilReference = reference;
    states.stencilMask = mask;
}

void CGraphics_D3D8::gSetLight(int index, const Light& light)
{
    if (index >= 0 && index < Gpu::kLightCount)
    {
        m_device->GetStates().lights[index] = Gpu::Light{
            .type = TypeOf(light),
            .diffuse = ToDevice(light.diffuse),
            .specular = ToDevice(light.specular),
            .ambient = ToDevice(light.ambient),
            .position = ToDevice(light.position),
            .direction = ToDevice(light.direction),
            .attenuation = {light.constantAttenuation, light.linearAttenuation, light.quadraticAttenuation},
            .falloff = light.spotExponent,
            .coneAngle = 2 * light.spotCutoff,
        };
    }
    DeviceRenderStates().specular = true;
}

void CGraphics_D3D8::gSetMaterial(MaterialFace, const Material& material)
{
    m_device->GetStates().material = {ToDevice(material.diffuse), ToDevice(material.ambient),
                                      ToDevice(material.specular), ToDevice(material.emissive), material.shininess};
}

void CGraphics_D3D8::gSetColorMaterial(ColorMaterial color)
{
    DeviceRenderStates().vertexColorRole = Gpu::MaterialColor::None;
    Translate(DeviceRenderStates().vertexColorRole, color, kMaterialColors);
}

void CGraphics_D3D8::gSetAmbientLight(const CColor& color)
{
    DeviceRenderStates().ambient = ToDeviceColor({color.r, color.g, color.b, 1.0f});
}

void CGraphics_D3D8::gSetLocalViewer(bool on)
{
    DeviceRenderStates().localViewer = on;
}

void CGraphics_D3D8::gSetShadeModel(ShadeModel model)
{
    DeviceRenderStates().smoothShading = model == ShadeModel::Smooth;
}

void CGraphics_D3D8::gSetFog(const Fog& fog)
{
    Gpu::RenderStates& states = DeviceRenderStates();
    Translate(states.fogCurve, fog.mode, kFogCurves);
    states.fogColor = ToDeviceColor(fog.color);
    states.fogStart = fog.start;
    states.fogEnd = fog.end;
    states.fogDensity = fog.density;
}
} // namespace Engine::Graphics
