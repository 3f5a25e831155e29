#pragma once

#include "engine/core/color.h"
#include "engine/geometry/vector.h"

#include <numbers>

// Lighting, fog, tests and texture stages: states that only the hardware drivers act on.

namespace Engine::Graphics
{
enum class Comparison
{
    Never = 1,
    Less,
    LessOrEqual,
    Equal,
    Greater,
    NotEqual,
    GreaterOrEqual,
    Always,
};

enum class StencilOp
{
    Keep = 1,
    Zero,
    Replace,
    Increment,
    Decrement,
    Invert,
};

enum class FrontFace
{
    Clockwise = 1,
    CounterClockwise,
};

enum class ShadeModel
{
    Flat = 1,
    Smooth,
};

enum class TexCoordGen
{
    None = 1,
    SphereMap,
    NormalMap,
};

enum class MaterialFace
{
    Front = 1,
    Back,
    Both,
};

/// The material colour that follows the vertex colour.
enum class ColorMaterial
{
    Emissive = 1,
    Ambient,
    Diffuse,
    Specular,
};

enum class CombineOperation
{
    Disable = 0,
    SelectFirst,
    /// The same as SelectFirst.
    Replace,
    Modulate,
    Modulate2X,
    Modulate4X,
    Add,
    AddSigned,
    Subtract,
    BlendVertexAlpha,
    BlendTextureAlpha,
    BlendPreviousAlpha,
    DotProduct,
};

enum class CombineChannel
{
    Color = 1,
    Alpha,
};

enum class CombineSource
{
    Previous = 1,
    Texture,
    Constant,
    VertexColor,
    SecondVertexColor,
};

struct CombineArgument
{
    CombineSource source = CombineSource::Texture;
    /// Of a constant argument. The alpha channel takes its value from the first component.
    CColor color{};
};

struct Light
{
    /// The cut-off of a light without a cone.
    static constexpr float kNoCone = std::numbers::pi_v<float>;

    /// Makes `position` a direction.
    bool directional = false;
    float spotExponent = 0.0f;
    /// In radians.
    float spotCutoff = kNoCone;
    float innerCone = 0.0f;
    float constantAttenuation = 1.0f;
    float linearAttenuation = 0.0f;
    float quadraticAttenuation = 0.0f;
    CColor ambient{};
    CColor diffuse{};
    CColor specular{};
    CVector3 position{};
    CVector3 direction{};
};

struct Material
{
    CColor ambient{};
    CColor diffuse{};
    CColor specular{};
    CColor emissive{};
    float shininess = 0.0f;
};

enum class FogMode
{
    Linear = 1,
    Exponential,
    ExponentialSquared,
};

struct Fog
{
    FogMode mode = FogMode::Linear;
    float density = 1.0f;
    float start = 0.0f;
    float end = 1.0f;
    CColor color{};
};
} // namespace Engine::Graphics
