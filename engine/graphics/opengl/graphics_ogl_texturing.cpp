#include "engine/graphics/opengl/gl_codes.h"
#include "engine/graphics/opengl/graphics_ogl.h"
#include "engine/graphics/opengl/hardware_texture_ogl.h"
#include "engine/graphics/opengl/render_target_ogl.h"

namespace Engine::Graphics
{
namespace
{
bool IsSmooth(TextureFilter filter)
{
    return filter == TextureFilter::Linear || filter == TextureFilter::Anisotropic;
}

bool IsKnown(TextureFilter filter)
{
    return filter == TextureFilter::Point || IsSmooth(filter);
}

/// The magnification code decides whether levels are blended.
GLint MipmapFilterOf(FilterState filter)
{
    if (IsSmooth(filter.minification))
        return IsSmooth(filter.magnification) ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    return IsSmooth(filter.magnification) ? GL_NEAREST_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
}

void SetEnvironment(GLenum parameter, GLenum value)
{
    glTexEnvi(GL_TEXTURE_ENV, parameter, static_cast<GLint>(value));
}

/// The parameters of the combiner for one channel.
struct CombinerParameters
{
    GLenum mode;
    GLenum sources[3];
    GLenum scale;
};

constexpr CombinerParameters kColorCombiner{
    GL_COMBINE_RGB_ARB, {GL_SOURCE0_RGB_ARB, GL_SOURCE1_RGB_ARB, GL_SOURCE2_RGB_ARB}, GL_RGB_SCALE_ARB};
constexpr CombinerParameters kAlphaCombiner{
    GL_COMBINE_ALPHA_ARB, {GL_SOURCE0_ALPHA_ARB, GL_SOURCE1_ALPHA_ARB, GL_SOURCE2_ALPHA_ARB}, GL_ALPHA_SCALE};

struct CombinerSetting
{
    GLenum mode;
    GLfloat scale = 1.0f;
    /// Whose alpha weighs an interpolation.
    GLenum weight = GL_CONSTANT_ARB;
};

/// By CombineOperation.
constexpr std::array<CombinerSetting, 13> kCombinerSettings{{
    {GL_REPLACE},
    {GL_REPLACE},
    {GL_REPLACE},
    {GL_MODULATE},
    {GL_MODULATE, 2.0f},
    {GL_MODULATE, 4.0f},
    {GL_ADD},
    {GL_ADD_SIGNED_ARB},
    {GL_SUBTRACT_ARB},
    {GL_INTERPOLATE_ARB, 1.0f, GL_PRIMARY_COLOR_ARB},
    {GL_INTERPOLATE_ARB, 1.0f, GL_TEXTURE},
    {GL_INTERPOLATE_ARB, 1.0f, GL_PREVIOUS_ARB},
    {GL_DOT3_RGB_ARB},
}};

void SetCombineArgument(GLenum parameter, const CombineArgument& argument, bool forColor)
{
    constexpr GLenum kSources[] = {GL_PREVIOUS_ARB, GL_TEXTURE, GL_CONSTANT_ARB, GL_PRIMARY_COLOR_ARB};
    // The combiner cannot read the second colour.
    if (argument.source != CombineSource::SecondVertexColor)
        SetEnvironment(parameter, ToGl(argument.source, kSources));
    if (argument.source != CombineSource::Constant)
        return;

    const CColor& color = argument.color;
    const CColor constant = forColor ? CColor{color.r, color.g, color.b, 0.0f} : CColor{0.0f, 0.0f, 0.0f, color.r};
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, ToGl(constant).data());
}

void SetCombineOperands()
{
    for (const GLenum operand : {GL_OPERAND0_RGB_ARB, GL_OPERAND1_RGB_ARB})
        SetEnvironment(operand, GL_SRC_COLOR);
    for (const GLenum operand :
         {GL_OPERAND2_RGB_ARB, GL_OPERAND0_ALPHA_ARB, GL_OPERAND1_ALPHA_ARB, GL_OPERAND2_ALPHA_ARB})
        SetEnvironment(operand, GL_SRC_ALPHA);
}
} // namespace

void CGraphics_OGL::gSetTexture(int stage, CHardwareTexture* texture)
{
    m_stages.Bind(stage, texture ? &static_cast<CHardwareTexture_OGL*>(texture)->GetTextureObject() : nullptr);
}

void CGraphics_OGL::gSetRenderTargetTexture(int stage, CRenderTarget* target)
{
    m_stages.Bind(stage, target ? &static_cast<CRenderTarget_OGL*>(target)->GetTextureObject() : nullptr);
}

void CGraphics_OGL::gSetTextureFilter(int stage, FilterState filter, uint32_t)
{
    m_stages.Select(stage);
    const bool mipmapped = filter.mip == MipFilter::Linear || filter.mip == MipFilter::Anisotropic;
    if (mipmapped && IsKnown(filter.minification) && IsKnown(filter.magnification))
        return glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MipmapFilterOf(filter));

    const FilterState plain = filter.mip == MipFilter::None ? filter : kPointFilter;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, IsSmooth(plain.minification) ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, IsSmooth(plain.magnification) ? GL_LINEAR : GL_NEAREST);
}

void CGraphics_OGL::gSetTextureAddress(int stage, TextureAddress u, TextureAddress v)
{
    m_stages.Select(stage);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, u == TextureAddress::Repeat ? GL_REPEAT : GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, v == TextureAddress::Repeat ? GL_REPEAT : GL_CLAMP);
}

void CGraphics_OGL::gSetTexCoordGen(int stage, TexCoordGen mode)
{
    m_stages.Select(stage);
    if (mode == TexCoordGen::None)
    {
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        return;
    }

    const bool sphere = mode == TexCoordGen::SphereMap;
    for (const GLenum coordinate : {GL_S, GL_T})
        glTexGeni(coordinate, GL_TEXTURE_GEN_MODE, sphere ? GL_SPHERE_MAP : GL_NORMAL_MAP);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);

    // Normals run from -1 to 1, texture coordinates from 0.
    const CVector3 half(0.5f, 0.5f, 0.5f);
    gSetTextureMatrix(stage, sphere ? CMatrix34() : CMatrix34::Translation(half) * CMatrix34::Scaling(half));
}

void CGraphics_OGL::gSetTextureMatrix(int stage, const CMatrix34& matrix)
{
    m_stages.Select(stage);
    LoadMatrix(GL_TEXTURE, CMatrix44::FromMatrix34(matrix));
}

void CGraphics_OGL::gSetTextureCombine(int stage, CombineOperation operation, CombineChannel channel,
                                       const CombineArgument& first, const CombineArgument& second)
{
    const bool forColor = channel == CombineChannel::Color;
    const CombinerParameters& parameters = forColor ? kColorCombiner : kAlphaCombiner;
    const CombinerSetting& setting = kCombinerSettings.at(static_cast<size_t>(operation));

    m_stages.Select(stage);
    SetEnvironment(GL_TEXTURE_ENV_MODE, GL_COMBINE_ARB);
    SetEnvironment(parameters.mode, setting.mode);
    glTexEnvf(GL_TEXTURE_ENV, parameters.scale, setting.scale);
    SetCombineArgument(parameters.sources[0], first, forColor);
    SetCombineArgument(parameters.sources[1], second, forColor);
    SetEnvironment(parameters.sources[2], setting.weight);
    if (setting.mode == GL_INTERPOLATE_ARB)
        SetEnvironment((forColor ? kAlphaCombiner : kColorCombiner).sources[2], setting.weight);
    SetCombineOperands();
}
} // namespace Engine::Graphics
