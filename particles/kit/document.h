#pragma once

#include "engine/core/string.h"
#include "engine/geometry/matrix.h"
#include "particles/kit/curve.h"

#include <array>
#include <optional>

// The records of a ".glim" file. The defaults make a layer that emits nothing under an emitter that changes nothing.

namespace GlimParticles
{

/// Curves of emitter time, and particles' lives, count in these units.
constexpr float kTimeUnitsPerSecond = 50;

namespace FileVersion
{
constexpr std::uint32_t Oldest = 0x24000;
constexpr std::uint32_t WithShapeHeight = 0x25000;
constexpr std::uint32_t WithParticleHeight = 0x26000;
constexpr std::uint32_t WithOpacityReduction = 0x27000;
constexpr std::uint32_t WithShapeReferences = 0x28000;
constexpr std::uint32_t Current = WithShapeReferences;
} // namespace FileVersion

struct Image
{
    std::uint32_t id = 0;
    Engine::CString name;
    std::vector<std::uint8_t> file;

    void Serialize(Engine::CArchive& archive);
};

struct Material
{
    struct Map
    {
        float values[5] = {};
        std::uint32_t imageId = 0;
    };

    std::uint32_t id = 0;
    float values[13] = {};
    std::array<std::optional<Map>, 2> maps;

    void Serialize(Engine::CArchive& archive);
};

struct Mesh
{
    using Triangle = std::array<std::uint32_t, 3>;

    struct UvChannel
    {
        std::vector<Engine::CVector2> uvs;
        std::vector<Triangle> triangles;

        void Serialize(Engine::CArchive& archive);
    };

    std::uint32_t id = 0;
    Engine::CString name;
    Engine::CMatrix34 transform;
    std::vector<Engine::CVector3> vertices;
    std::vector<Triangle> triangles;
    std::vector<UvChannel> channels;
    std::uint32_t materialId = 0;

    void Serialize(Engine::CArchive& archive);
};

struct MeshReference
{
    std::uint32_t id = 0;
    std::uint32_t meshId = 0;
    Engine::CVector3 scale{1, 1, 1};

    void Serialize(Engine::CArchive& archive);
};

/// The picture of a particle, possibly animated.
struct Shape
{
    struct Frame
    {
        /// An image file.
        std::vector<std::uint8_t> file;
        /// Half the drawn size of a particle of size 1.
        float width = 1;
        float height = 1;

        void Serialize(Engine::CArchive& archive);
    };

    Engine::CString name;
    std::uint32_t id = 0;
    /// The frames are those of the shape's name in the outside file at `path`.
    bool isReference = false;
    Engine::CString path;
    std::vector<Frame> frames;
    /// 0 is endless.
    std::int32_t loopCount = 0;
    float frameRate = 0;
    bool reverse = false;
    bool pingPong = false;
    bool randomStartFrame = false;

    int FrameAt(int startFrame, float seconds) const;
    void Serialize(Engine::CArchive& archive, std::uint32_t version);
};

/// A property of a particle: its value at birth by emitter time, the random spread of that, and a factor by age.
struct ParticleProperty
{
    Curve value = 0;
    Curve variation = 0;
    Curve overLife = 1;
};

struct LayerMesh
{
    std::uint32_t meshReferenceId = 0;
    std::uint32_t weight = 1;
    float scale = 1;
    bool randomRotation = false;

    void Serialize(Engine::CArchive& archive);
};

/// How a new particle's picture is turned; the layer's angle offset is added to the first and is all of the last.
enum class DirectionMode : std::int32_t
{
    AlongEmission,
    Random,
    Fixed
};

enum class OrientationMode : std::int32_t
{
    None,
    EmitterRotation,
    EmitterDirection
};

namespace LayerFlag
{
constexpr std::uint32_t Burst = 0x1;
constexpr std::uint32_t EndlessLife = 0x2;
constexpr std::uint32_t RandomSpinSign = 0x4;
constexpr std::uint32_t RandomOrbitSign = 0x10;
constexpr std::uint32_t SeparateHeight = 0x20;
} // namespace LayerFlag

struct EmitterTemplate;

/// One kind of particle of an emitter.
struct Layer
{
    std::optional<std::uint32_t> shapeId;
    Engine::CString name;
    bool additive = false;
    /// The source blend factor is the alpha, not one.
    bool useAlpha = true;
    /// Newest first; additive layers ignore it.
    bool reverseOrder = false;
    DirectionMode directionMode = DirectionMode::Fixed;
    std::int32_t angleOffsetDegrees = 0;
    bool mirrorU = false;
    bool flipV = false;
    /// In half sizes from the picture's centre.
    Engine::CVector2 pivot;
    std::uint32_t flags = 0;
    std::int32_t burstCount = 0;
    /// 0: particles stay where they were born. 1: they move with the emitter.
    float attachment = 0;
    ColorGradient color;

    Curve life = kTimeUnitsPerSecond;
    Curve lifeVariation = 0;
    /// Particles per second.
    Curve rate = 0;
    Curve rateVariation = 0;
    ParticleProperty size{1};
    ParticleProperty height{1};
    /// Its variation only ever takes away.
    ParticleProperty opacity{1};
    ParticleProperty spin;
    ParticleProperty speed;
    ParticleProperty turbulence;
    ParticleProperty gravity;
    ParticleProperty wind;
    ParticleProperty orbit;
    ParticleProperty attraction;
    std::vector<EmitterTemplate> subEmitters;

    // For 3D emitters only.
    OrientationMode orientationMode = OrientationMode::None;
    Engine::CVector3 fixedAngles;
    Curve coneAngleA = 0;
    Curve coneAngleB = 0;
    std::vector<LayerMesh> meshes;
    ParticleProperty meshSpin;

    bool Has(std::uint32_t flag) const { return (flags & flag) != 0; }
    void Serialize(Engine::CArchive& archive, std::uint32_t version);

private:
    void SerializeLook(Engine::CArchive& archive);
    void SerializeCurves(Engine::CArchive& archive, std::uint32_t version);
};

enum class EmitterShape : std::int32_t
{
    Point,
    Line,
    EllipseOutline,
    EllipseArea,
    Rectangle
};

enum class SubEmitterMode : std::int32_t
{
    AtBirth,
    AtDeath
};

struct EmitterTemplate
{
    static constexpr std::uint32_t k3DFlag = 0x1;

    Engine::CString name;
    std::vector<Layer> layers;

    // Factors on the layers' values at birth.
    Curve lifeFactor = 1;
    Curve sizeFactor = 1;
    Curve rateFactor = 1;
    Curve spinFactor = 1;
    Curve speedFactor = 1;
    Curve opacityFactor = 1;
    Curve turbulenceFactor = 1;
    Curve gravityFactor = 1;
    Curve windFactor = 1;
    Curve orbitFactor = 1;
    Curve attractionFactor = 1;
    Curve meshSpinFactor = 1;
    /// Scales size and motion alike.
    Curve particleScale = 1;

    Curve emissionAngle = 0;
    Curve emissionSpread = 0;
    EmitterShape shape = EmitterShape::Point;
    Curve shapeRotation = 0;
    Curve shapeWidth = 0;
    Curve shapeHeight = 0;
    /// Emits from every point of a grid at once instead of from a random point.
    bool ordered = false;
    std::int32_t gridX = 1;
    std::int32_t gridY = 1;
    /// With both, lines and ellipses emit to either side.
    bool sideA = false;
    bool sideB = true;

    Engine::CColor color{0.5f, 0.5f, 0.5f, 1};
    Curve colorBlend = 0;
    Engine::CVector2 wind;
    std::uint32_t flags = 0;
    SubEmitterMode subEmitterMode = SubEmitterMode::AtBirth;
    float templateFactor = 100;

    bool Is3D() const { return (flags & k3DFlag) != 0; }
    bool IsInfinite() const;
    /// Looks into sub-emitters too.
    bool UsesShape(std::uint32_t shapeId) const;
    void Serialize(Engine::CArchive& archive, std::uint32_t version);

private:
    void SerializeShapeSize(Engine::CArchive& archive, std::uint32_t version);
};

struct Document
{
    std::uint32_t version = FileVersion::Current;
    std::vector<Image> images;
    std::vector<Material> materials;
    std::vector<Mesh> meshes;
    std::vector<MeshReference> meshReferences;
    std::vector<Shape> shapes;
    std::vector<EmitterTemplate> emitters;

    /// Throws CGlimException for a file that is not of the format, Engine::CException for one that ends early.
    void Serialize(Engine::CArchive& archive);
};

/// The first record with the identifier, or null.
template <class Record>
const Record* FindById(const std::vector<Record>& records, std::uint32_t id)
{
    for (const Record& record : records)
        if (record.id == id)
            return &record;
    return nullptr;
}

} // namespace GlimParticles
