#include "platform/gpu/lighting.h"

#include "platform/gpu/opengl.h"

#include <algorithm>
#include <numbers>

namespace Platform::Gpu
{
namespace
{
constexpr float kMaxExponent = 128;

void ApplyLight(GLenum name, const Light& light)
{
    constexpr float kNoCone = 180;
    constexpr float kWidestCutoff = 90;
    const auto& [position, direction] = std::pair(light.position, light.direction);
    const bool directional = light.type == Light::Type::Directional;
    const std::array place = directional ? std::array{-direction[0], -direction[1], -direction[2], 0.0f}
                                         : std::array{position[0], position[1], position[2], 1.0f};
    const float cutoff = std::clamp(light.coneAngle / 2 * 180 / std::numbers::pi_v<float>, 0.0f, kWidestCutoff);

    glLightfv(name, GL_DIFFUSE, light.diffuse.data());
    glLightfv(name, GL_SPECULAR, light.specular.data());
    glLightfv(name, GL_AMBIENT, light.ambient.data());
    glLightfv(name, GL_POSITION, place.data());
    glLightfv(name, GL_SPOT_DIRECTION, direction.data());
    glLightf(name, GL_SPOT_CUTOFF, light.type == Light::Type::Spot ? cutoff : kNoCone);
    glLightf(name, GL_SPOT_EXPONENT, std::clamp(light.falloff, 0.0f, kMaxExponent));
    glLightf(name, GL_CONSTANT_ATTENUATION, light.attenuation[0]);
    glLightf(name, GL_LINEAR_ATTENUATION, light.attenuation[1]);
    glLightf(name, GL_QUADRATIC_ATTENUATION, light.attenuation[2]);
}

void ApplyMaterial(const DeviceStates& states)
{
    // While a colour follows the vertex, OpenGL ignores what it is told about it.
    glDisable(GL_COLOR_MATERIAL);
    const Material& material = states.material;
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material.diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material.ambient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material.specular.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, material.emissive.data());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(material.power, 0.0f, kMaxExponent));

    constexpr GLenum kRoles[] = {GL_NONE, GL_EMISSION, GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR};
    const GLenum role = Lookup(states.render.vertexColorRole, kRoles);
    if (role != GL_NONE && states.render.useVertexColor && states.layout.diffuse)
    {
        glColorMaterial(GL_FRONT_AND_BACK, role);
        glEnable(GL_COLOR_MATERIAL);
    }
}
} // namespace

void ApplyLighting(const DeviceStates& states)
{
    const bool lit = states.render.lighting && !states.layout.transformed;
    Switch(GL_LIGHTING, lit);
    if (!lit)
        return;

    // OpenGL takes a light's place through the matrix of the moment.
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(states.view.data());
    for (int index = 0; index < kLightCount; ++index)
    {
        Switch(GL_LIGHT0 + index, states.lights[index].has_value());
        if (states.lights[index])
            ApplyLight(GL_LIGHT0 + index, *states.lights[index]);
    }
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, Unpack(states.render.ambient).data());
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, states.render.localViewer);
    ApplyMaterial(states);
    if (!states.layout.normal)
        glNormal3f(0.0f, 0.0f, 0.0f);
}
} // namespace Platform::Gpu
