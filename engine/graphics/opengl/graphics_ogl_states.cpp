#include "engine/graphics/opengl/gl_codes.h"
#include "engine/graphics/opengl/graphics_ogl.h"

#include <algorithm>

namespace Engine::Graphics
{
namespace
{
constexpr GLenum kBlendFactors[] = {
    GL_ZERO,
    GL_ONE,
    GL_DST_COLOR,
    GL_ONE_MINUS_DST_COLOR,
    GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_ALPHA,
    GL_ONE_MINUS_DST_ALPHA,
    GL_SRC_ALPHA_SATURATE,
    GL_SRC_COLOR,
    GL_ONE_MINUS_SRC_COLOR,
};
constexpr GLenum kComparisons[] = {GL_NEVER,   GL_LESS,     GL_LEQUAL, GL_EQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kStencilOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
constexpr GLenum kFaces[] = {GL_FRONT, GL_BACK, GL_FRONT_AND_BACK};
constexpr GLenum kMaterialColors[] = {GL_EMISSION, GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR};
constexpr GLenum kFogModes[] = {GL_LINEAR, GL_EXP, GL_EXP2};

struct Capability
{
    RenderSwitch id;
    GLenum name;
};

constexpr Capability kCapabilities[] = {
    {RenderSwitch::DepthTest, GL_DEPTH_TEST},
    {RenderSwitch::Blend, GL_BLEND},
    {RenderSwitch::Lighting, GL_LIGHTING},
    {RenderSwitch::Fog, GL_FOG},
    {RenderSwitch::NormalizeNormals, GL_NORMALIZE},
    {RenderSwitch::StencilTest, GL_STENCIL_TEST},
    {RenderSwitch::ColorMaterial, GL_COLOR_MATERIAL},
    {RenderSwitch::AlphaTest, GL_ALPHA_TEST},
    {RenderSwitch::Dither, GL_DITHER},
};
} // namespace

void CGraphics_OGL::LoadMatrix(GLenum mode, const CMatrix44& matrix)
{
    const CMatrix44 columns = matrix.Transposed();
    glMatrixMode(mode);
    glLoadMatrixf(&columns.m[0][0]);
    glMatrixMode(GL_MODELVIEW);
}

void CGraphics_OGL::gSetProjectionMatrix(const CMatrix44& matrix)
{
    LoadMatrix(GL_PROJECTION, matrix);
}

CMatrix44 CGraphics_OGL::gGetProjectionMatrix()
{
    CMatrix44 columns;
    glGetFloatv(GL_PROJECTION_MATRIX, &columns.m[0][0]);
    return columns.Transposed();
}

void CGraphics_OGL::gSetWorldMatrix(const CMatrix34& matrix)
{
    CGraphics::gSetWorldMatrix(matrix);
    LoadModelView();
}

void CGraphics_OGL::gSetViewMatrix(const CMatrix34& matrix)
{
    CGraphics::gSetViewMatrix(matrix);
    LoadModelView();
}

void CGraphics_OGL::LoadModelView()
{
    LoadMatrix(GL_MODELVIEW, CMatrix44::FromMatrix34(GetViewMatrix() * GetWorldMatrix()));
}

void CGraphics_OGL::gSwitch(RenderSwitch id, bool on)
{
    if (id == RenderSwitch::DepthWrite)
        return glDepthMask(on);
    const auto found = std::ranges::find(kCapabilities, id, &Capability::id);
    if (found != std::end(kCapabilities))
        (on ? glEnable : glDisable)(found->name);
}

void CGraphics_OGL::gSetBlendFunc(BlendFunc blend, uint32_t)
{
    glBlendFunc(ToGl(blend.source, kBlendFactors), ToGl(blend.destination, kBlendFactors));
}

void CGraphics_OGL::gSetCullMode(CullMode mode)
{
    if (mode == CullMode::None)
        return glDisable(GL_CULL_FACE);
    const bool dropsFront = (mode == CullMode::CounterClockwise) == (m_frontFace == FrontFace::CounterClockwise);
    glCullFace(dropsFront ? GL_FRONT : GL_BACK);
    glEnable(GL_CULL_FACE);
}

void CGraphics_OGL::gSetFrontFace(FrontFace face)
{
    m_frontFace = face;
    glFrontFace(face == FrontFace::CounterClockwise ? GL_CCW : GL_CW);
}

void CGraphics_OGL::gSetDepthFunc(Comparison comparison)
{
    glDepthFunc(ToGl(comparison, kComparisons));
}

void CGraphics_OGL::gSetAlphaFunc(Comparison comparison, float reference)
{
    glAlphaFunc(ToGl(comparison, kComparisons), reference);
}

void CGraphics_OGL::gSetColorMask(bool red, bool green, bool blue, bool alpha)
{
    glColorMask(red, green, blue, alpha);
}

void CGraphics_OGL::gSetStencilMask(uint32_t writeMask)
{
    glStencilMask(writeMask);
}

void CGraphics_OGL::gSetStencilOp(StencilOp stencilFail, StencilOp depthFail, StencilOp pass)
{
    glStencilOp(ToGl(stencilFail, kStencilOps), ToGl(depthFail, kStencilOps), ToGl(pass, kStencilOps));
}

void CGraphics_OGL::gSetStencilFunc(Comparison comparison, int reference, uint32_t mask)
{
    glStencilFunc(ToGl(comparison, kComparisons), reference, mask);
}

void CGraphics_OGL::gSetLight(int index, const Light& light)
{
    constexpr float kDegreesPerRadian = 57.29578f;
    constexpr float kNoConeDegrees = 180.0f;
    const GLenum name = GL_LIGHT0 + index;
    const GLfloat position[] = {light.position.x, light.position.y, light.position.z, light.directional ? 0.0f : 1.0f};
    const GLfloat direction[] = {light.direction.x, light.direction.y, light.direction.z};

    glLightf(name, GL_SPOT_EXPONENT, light.spotExponent);
    glLightf(name, GL_SPOT_CUTOFF,
             light.spotCutoff == Light::kNoCone ? kNoConeDegrees : light.spotCutoff * kDegreesPerRadian);
    glLightf(name, GL_CONSTANT_ATTENUATION, light.constantAttenuation);
    glLightf(name, GL_LINEAR_ATTENUATION, light.linearAttenuation);
    glLightf(name, GL_QUADRATIC_ATTENUATION, light.quadraticAttenuation);
    glEnable(name);
    glLightfv(name, GL_AMBIENT, ToGl(light.ambient).data());
    glLightfv(name, GL_DIFFUSE, ToGl(light.diffuse).data());
    glLightfv(name, GL_SPECULAR, ToGl(light.specular).data());
    glLightfv(name, GL_POSITION, position);
    glLightfv(name, GL_SPOT_DIRECTION, direction);
}

void CGraphics_OGL::gSetMaterial(MaterialFace face, const Material& material)
{
    const GLenum side = ToGl(face, kFaces);
    glMaterialfv(side, GL_AMBIENT, ToGl(material.ambient).data());
    glMaterialfv(side, GL_DIFFUSE, ToGl(material.diffuse).data());
    glMaterialfv(side, GL_SPECULAR, ToGl(material.specular).data());
    glMaterialfv(side, GL_EMISSION, ToGl(material.emissive).data());
    glMaterialf(side, GL_SHININESS, material.shininess);
}

void CGraphics_OGL::gSetColorMaterial(ColorMaterial color)
{
    glColorMaterial(GL_FRONT_AND_BACK, ToGl(color, kMaterialColors));
}

void CGraphics_OGL::gSetAmbientLight(const CColor& color)
{
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ToGl(color).data());
}

void CGraphics_OGL::gSetLocalViewer(bool on)
{
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, on);
}

void CGraphics_OGL::gSetTwoSidedLighting(bool on)
{
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, on);
}

void CGraphics_OGL::gSetShadeModel(ShadeModel model)
{
    glShadeModel(model == ShadeModel::Smooth ? GL_SMOOTH : GL_FLAT);
}

void CGraphics_OGL::gSetFog(const Fog& fog)
{
    glFogi(GL_FOG_MODE, static_cast<GLint>(ToGl(fog.mode, kFogModes)));
    glFogf(GL_FOG_DENSITY, fog.density);
    glFogf(GL_FOG_START, fog.start);
    glFogf(GL_FOG_END, fog.end);
    glFogfv(GL_FOG_COLOR, ToGl(fog.color).data());
}
} // namespace Engine::Graphics
