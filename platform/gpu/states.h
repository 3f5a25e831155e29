#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// Everything that decides how the device draws. The initial values are those of a new or reset device.

namespace Platform::Gpu
{
class Texture;

inline constexpr int kStageCount = 8;
inline constexpr int kLightCount = 8;

/// Blue in the lowest byte, then green, red and alpha.
using PackedColor = std::uint32_t;
/// Red, green, blue, alpha.
using Color = std::array<float, 4>;
using Vector = std::array<float, 3>;
/// For row vectors, row by row: the translation is in elements 12 to 14.
using Matrix = std::array<float, 16>;

inline constexpr Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

constexpr Color Unpack(PackedColor color)
{
    const auto channel = [color](int shift) { return static_cast<float>(color >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

enum class Blend
{
    Zero,
    One,
    SourceColor,
    InverseSourceColor,
    SourceAlpha,
    InverseSourceAlpha,
    TargetColor,
    InverseTargetColor,
    TargetAlpha,
    InverseTargetAlpha,
    SourceAlphaSaturated,
};

enum class Compare
{
    Never,
    Less,
    LessOrEqual,
    Equal,
    Greater,
    NotEqual,
    GreaterOrEqual,
    Always,
};

enum class StencilAction
{
    Keep,
    Zero,
    Replace,
    Increment,
    Decrement,
    Invert,
};

/// Which triangles are dropped, by their winding on the target.
enum class Cull
{
    None,
    CounterClockwise,
    Clockwise,
};

enum class FogCurve
{
    None,
    Linear,
    Exponential,
    ExponentialSquared,
};

/// The colour of the material that the vertex colour stands in for.
enum class MaterialColor
{
    None,
    Emissive,
    Ambient,
    Diffuse,
    Specular,
};

struct RenderStates
{
    Cull cull = Cull::CounterClockwise;
    /// Otherwise a primitive has the colour of its first vertex.
    bool smoothShading = true;
    /// Red, green, blue, alpha.
    std::array<bool, 4> writeChannels{true, true, true, true};

    bool blending = false;
    Blend sourceBlend = Blend::One;
    Blend targetBlend = Blend::Zero;

    /// Without a depth surface nothing is tested.
    bool depthTest = true;
    bool depthWrite = true;
    Compare depthCompare = Compare::LessOrEqual;

    bool alphaTest = false;
    Compare alphaCompare = Compare::Always;
    std::uint8_t alphaReference = 0;

    bool stencilTest = false;
    Compare stencilCompare = Compare::Always;
    int stencilReference = 0;
    std::uint32_t stencilMask = ~0u;
    std::uint32_t stencilWriteMask = ~0u;
    StencilAction onStencilFail = StencilAction::Keep;
    StencilAction onDepthFail = StencilAction::Keep;
    StencilAction onStencilPass = StencilAction::Keep;

    bool lighting = true;
    bool specular = false;
    bool localViewer = true;
    PackedColor ambient = 0;
    bool useVertexColor = true;
    MaterialColor vertexColorRole = MaterialColor::Diffuse;

    bool fog = false;
    FogCurve fogCurve = FogCurve::None;
    PackedColor fogColor = 0;
    float fogStart = 0;
    float fogEnd = 1;
    float fogDensity = 1;

    /// What Argument::Factor reads, in every stage.
    PackedColor textureFactor = ~0u;
};

enum class Address
{
    Wrap,
    Clamp,
    Mirror,
};

enum class Filter
{
    /// For mipmaps only.
    None,
    Point,
    Linear,
    /// To the degree of 1, which is linear.
    Anisotropic,
};

enum class Operation : std::uint8_t
{
    Disable,
    SelectFirst,
    Modulate,
    Modulate2X,
    Modulate4X,
    Add,
    AddSigned,
    Subtract,
    BlendByDiffuseAlpha,
    BlendByTextureAlpha,
    BlendByCurrentAlpha,
    DotProduct,
};

enum class Argument : std::uint8_t
{
    /// The previous stage's result; in the first stage the diffuse colour.
    Current,
    Texture,
    Factor,
    Diffuse,
    Specular,
};

struct Combiner
{
    Operation operation = Operation::Disable;
    Argument first = Argument::Texture;
    Argument second = Argument::Current;

    auto operator<=>(const Combiner&) const = default;
};

/// The generated ones are in the camera's space.
enum class CoordinateSource
{
    Vertex,
    Reflection,
    Normal,
};

/// The stages take effect up to the first whose colour is disabled, or that starts from a texture it does not have.
struct StageStates
{
    std::shared_ptr<Texture> texture;
    Address addressU = Address::Wrap;
    Address addressV = Address::Wrap;
    Filter minification = Filter::Point;
    Filter magnification = Filter::Point;
    Filter mip = Filter::None;
    Combiner color;
    Combiner alpha;
    CoordinateSource coordinates = CoordinateSource::Vertex;
    /// Of the vertex; none means the stage's own number.
    std::optional<int> coordinateSet;
    bool transformCoordinates = false;
    /// Takes (u, v, 1, 0) from a vertex, or (x, y, z, 1) when the coordinates are generated.
    Matrix transform = kIdentity;
};

struct Light
{
    enum class Type
    {
        Point,
        Spot,
        Directional,
    };

    Type type = Type::Directional;
    Color diffuse{};
    Color specular{};
    Color ambient{};
    /// In the world.
    Vector position{};
    Vector direction{};
    /// Constant, linear, quadratic.
    Vector attenuation{};
    /// The power by which a spot fades from its axis.
    float falloff = 0;
    /// A spot's whole opening, in radians.
    float coneAngle = 0;
};

struct Material
{
    Color diffuse{};
    Color ambient{};
    Color specular{};
    Color emissive{};
    float power = 0;
};

/// The elements of a vertex, in their order.
struct VertexLayout
{
    /// The position is in pixels of the target and has a fourth float; it is neither transformed nor lit.
    bool transformed = false;
    bool normal = false;
    /// Packed colours.
    bool diffuse = false;
    bool specular = false;
    /// Pairs of floats.
    int coordinateSets = 0;
};

struct DeviceStates
{
    RenderStates render;
    std::array<StageStates, kStageCount> stages{
        StageStates{.color = {Operation::Modulate}, .alpha = {Operation::SelectFirst}}};
    /// Those that are switched on.
    std::array<std::optional<Light>, kLightCount> lights;
    Material material;
    Matrix world = kIdentity;
    Matrix view = kIdentity;
    /// Onto x and y from -1 to 1, y upwards, and a depth from 0 to 1. Pixel centres lie on whole coordinates.
    Matrix projection = kIdentity;
    VertexLayout layout;
};

/// In pixels from the top left of the target.
struct Viewport
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
} // namespace Platform::Gpu
