#include "particles/kit/document.h"

#include "engine/core/archive.h"
#include "engine/core/depth_guard.h"
#include "particles/kit/glim_exception.h"

#include <algorithm>

namespace GlimParticles
{
namespace
{

using Engine::CArchive;

constexpr std::uint32_t kMagic = Engine::FourCC("GLIM");
constexpr std::uint32_t kMeshObjectType = 1;
constexpr std::size_t kMaxUvChannels = 128;

// The least that a record takes in a file.
constexpr std::size_t kSmallRecordBytes = 8;
constexpr std::size_t kTripleBytes = 12;
constexpr std::size_t kCurveBytes = 36;
constexpr std::size_t kLayerBytes = 38 * kCurveBytes;
constexpr std::size_t kEmitterBytes = 19 * kCurveBytes;

template <class Record>
void SerializeRecords(CArchive& archive, std::vector<Record>& records, std::size_t minBytes = kSmallRecordBytes)
{
    archive.SerializeVector<CGlimException>(records, minBytes);
}

template <class Record>
void SerializeVersioned(CArchive& archive, std::vector<Record>& records, std::size_t minBytes, std::uint32_t version)
{
    records.resize(archive.SerializeCount<CGlimException>(records.size(), minBytes));
    for (Record& record : records)
        record.Serialize(archive, version);
}

void SerializeEmbeddedFile(CArchive& archive, std::vector<std::uint8_t>& file)
{
    file.resize(archive.SerializeCount<CGlimException>(file.size(), 1));
    if (!file.empty())
        archive.SerializeBytes(file.data(), file.size());
}

/// The flag in front of an optional record; true when the record follows.
template <class T>
bool SerializePresence(CArchive& archive, std::optional<T>& record)
{
    bool present = record.has_value();
    archive.SerializeBool32(present);
    if (archive.IsReading())
        record = present ? std::optional(T{}) : std::nullopt;
    return present;
}

void SerializeTriangles(CArchive& archive, std::vector<Mesh::Triangle>& triangles, std::size_t pointCount)
{
    SerializeRecords(archive, triangles, kTripleBytes);
    for (const Mesh::Triangle& triangle : triangles)
        if (std::ranges::max(triangle) >= pointCount)
            throw CGlimException("Invalid .glim file: a mesh index is out of range");
}

void SerializeUnusedCurves(CArchive& archive, int count)
{
    Curve unused;
    for (int i = 0; i < count; ++i)
        archive.Serialize(unused);
}

void SerializeHeader(CArchive& archive, std::uint32_t& version)
{
    std::uint32_t magic = kMagic;
    archive.Serialize(magic);
    if (magic != kMagic)
        throw CGlimException("Invalid .glim file ID");
    archive.Serialize(version);
    if (version < FileVersion::Oldest)
        throw CGlimException("File was saved using old Glim editor. Please, update this .glim file.");
    if (version > FileVersion::Current)
        throw CGlimException(
            "File was saved using new Glim editor. Please, make sure your are using SDK from the same distribution.");
}

std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor)
{
    return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

} // namespace

void Image::Serialize(CArchive& archive)
{
    archive.Serialize(id, name);
    SerializeEmbeddedFile(archive, file);
}

void Material::Serialize(CArchive& archive)
{
    archive.Serialize(id, values);
    for (std::optional<Map>& map : maps)
        if (SerializePresence(archive, map))
            archive.Serialize(map->values, map->imageId);
}

void Mesh::UvChannel::Serialize(CArchive& archive)
{
    SerializeRecords(archive, uvs);
    SerializeTriangles(archive, triangles, uvs.size());
}

void Mesh::Serialize(CArchive& archive)
{
    std::uint32_t objectType = kMeshObjectType;
    archive.Serialize(objectType);
    if (objectType != kMeshObjectType)
        throw CGlimException("Invalid .glim file: unknown object type %u", objectType);
    archive.Serialize(id, name, transform.m);
    SerializeRecords(archive, vertices, kTripleBytes);
    SerializeTriangles(archive, triangles, vertices.size());
    SerializeRecords(archive, channels);
    if (channels.size() > kMaxUvChannels)
        throw CGlimException("Invalid .glim file: a mesh has too many UV channels");
    archive.Serialize(materialId);
}

void MeshReference::Serialize(CArchive& archive)
{
    archive.Serialize(id, meshId, scale);
}

void Shape::Frame::Serialize(CArchive& archive)
{
    SerializeEmbeddedFile(archive, file);
    archive.Serialize(width, height);
}

void Shape::Serialize(CArchive& archive, std::uint32_t version)
{
    const auto serializeFrameCount = [&] {
        frames.resize(archive.SerializeCount<CGlimException>(frames.size(), kTripleBytes));
    };
    if (version < FileVersion::WithShapeReferences)
    {
        if (isReference)
            throw CGlimException("Shape '%s' is a reference, which this .glim version cannot hold", name);
        serializeFrameCount();
        archive.Serialize(name, id);
    }
    else
    {
        archive.Serialize(name, id);
        archive.SerializeBool32(isReference);
        if (isReference)
            archive.Serialize(path);
        else
            serializeFrameCount();
    }
    if (!isReference)
        for (Frame& frame : frames)
            archive.Serialize(frame);
    archive.Serialize(loopCount, frameRate, reverse, pingPong);
    if (version >= FileVersion::WithShapeHeight)
        archive.Serialize(randomStartFrame);
}

int Shape::FrameAt(int startFrame, float seconds) const
{
    const auto count = static_cast<int>(frames.size());
    if (count <= 1)
        return 0;
    startFrame = std::min(startFrame, count - 1);
    if (frameRate == 0)
        return startFrame;

    const std::int64_t steps = std::int64_t{startFrame} + Engine::FloatToInt(frameRate * seconds);
    const int passLength = pingPong ? count - 1 : count;
    const std::int64_t pass = FloorDivide(steps, passLength);
    auto frame = static_cast<int>(steps - pass * passLength);
    if (pingPong && pass % 2 != 0)
        frame = count - 1 - frame;
    if (loopCount > 0 && (pingPong ? pass / 2 : pass) >= loopCount)
        frame = 0;
    return reverse ? count - 1 - frame : frame;
}

void LayerMesh::Serialize(CArchive& archive)
{
    archive.Serialize(meshReferenceId, weight, scale);
    archive.SerializeBool32(randomRotation);
}

void Layer::Serialize(CArchive& archive, std::uint32_t version)
{
    constexpr int kUnusedCurves = 3;
    SerializeLook(archive);
    SerializeCurves(archive, version);
    archive.Serialize(attachment);
    archive.SerializeBool32(reverseOrder);
    SerializeUnusedCurves(archive, kUnusedCurves);
    SerializeVersioned(archive, subEmitters, kEmitterBytes, version);
    archive.Serialize(orientationMode, fixedAngles, coneAngleA, coneAngleB);
    archive.Serialize(orbit.value, attraction.value, orbit.variation, attraction.variation, orbit.overLife,
                      attraction.overLife);
    archive.Serialize(spin.variation);
    SerializeRecords(archive, meshes);
    archive.SerializeBool32(useAlpha);
    archive.Serialize(burstCount, meshSpin.value, meshSpin.variation, meshSpin.overLife, pivot);
}

void Layer::SerializeLook(CArchive& archive)
{
    if (SerializePresence(archive, shapeId))
        archive.Serialize(*shapeId);
    archive.Serialize(name);
    archive.SerializeBool32(additive);
    archive.Serialize(directionMode, angleOffsetDegrees);
    archive.SerializeBool32(mirrorU);
    archive.SerializeBool32(flipV);
    archive.Serialize(flags, color);
}

void Layer::SerializeCurves(CArchive& archive, std::uint32_t version)
{
    archive.Serialize(life, size.value, spin.value, speed.value, rate, opacity.value, turbulence.value);
    archive.Serialize(lifeVariation, size.variation, rateVariation, turbulence.variation, speed.variation);
    archive.Serialize(size.overLife, turbulence.overLife, speed.overLife, spin.overLife);
    if (version >= FileVersion::WithParticleHeight)
        archive.Serialize(height.value, height.variation, height.overLife);
    else if (archive.IsReading())
        height = size;
    archive.Serialize(gravity.value, gravity.overLife, gravity.variation);
    archive.Serialize(wind.value, wind.variation, wind.overLife, opacity.overLife);
    if (version >= FileVersion::WithOpacityReduction)
        archive.Serialize(opacity.variation);
}

bool EmitterTemplate::IsInfinite() const
{
    return std::ranges::any_of(layers, [](const Layer& layer) { return layer.Has(LayerFlag::EndlessLife); });
}

bool EmitterTemplate::UsesShape(std::uint32_t shapeId) const
{
    return std::ranges::any_of(layers, [&](const Layer& layer) {
        return layer.shapeId == shapeId || std::ranges::any_of(layer.subEmitters, [&](const EmitterTemplate& sub) {
                   return sub.UsesShape(shapeId);
               });
    });
}

void EmitterTemplate::Serialize(CArchive& archive, std::uint32_t version)
{
    const Engine::DepthGuard<CGlimException> guard("Glim sub-emitters");
    archive.Serialize(lifeFactor, sizeFactor, rateFactor, spinFactor, speedFactor, opacityFactor, turbulenceFactor);
    archive.Serialize(emissionAngle, emissionSpread, gravityFactor, particleScale, shapeRotation);
    SerializeShapeSize(archive, version);
    archive.Serialize(colorBlend, windFactor, wind);
    SerializeUnusedCurves(archive, 1);
    SerializeVersioned(archive, layers, kLayerBytes, version);
    archive.Serialize(name, color);
    archive.SerializeBool32(ordered);
    archive.Serialize(gridX);
    if (version >= FileVersion::WithShapeHeight)
        archive.Serialize(gridY);
    else if (archive.IsReading())
        gridY = gridX;
    archive.SerializeBool32(sideA);
    archive.SerializeBool32(sideB);
    archive.Serialize(shape, flags, orbitFactor, attractionFactor, meshSpinFactor, subEmitterMode, templateFactor);
}

void EmitterTemplate::SerializeShapeSize(CArchive& archive, std::uint32_t version)
{
    if (version >= FileVersion::WithShapeHeight)
    {
        archive.Serialize(shapeWidth, shapeHeight);
        return;
    }
    // The oldest files hold one radius for both.
    Curve radius = shapeWidth;
    for (Curve::Key& key : radius.keys)
        key.value /= 2;
    archive.Serialize(radius);
    for (Curve::Key& key : radius.keys)
        key.value *= 2;
    if (archive.IsReading())
        shapeWidth = shapeHeight = radius;
}

void Document::Serialize(CArchive& archive)
{
    SerializeHeader(archive, version);
    SerializeRecords(archive, images);
    SerializeRecords(archive, materials);
    SerializeRecords(archive, meshes);
    SerializeRecords(archive, meshReferences);
    SerializeVersioned(archive, shapes, kSmallRecordBytes, version);
    SerializeVersioned(archive, emitters, kEmitterBytes, version);
    std::uint32_t editorData[13] = {};
    archive.Serialize(editorData);
}

} // namespace GlimParticles
