#include "sdk/place/modifiers/spline_ray_modifier.h"

#include "sdk/place/modifiers/spline_band.h"
#include "sdk/place/place_format.h"
#include "sdk/place/place_mesh_object.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kChunk = 0x29F4;
constexpr uint32_t kVersionWithParticle = 0x102;

constexpr int kParticleVertices = 4;
constexpr int kMostSegments = (CMeshBuffer::kMaxVertices - kParticleVertices) / 2 - 1;

enum DrawRange
{
    kStripRange,
    kParticleRange,
    kRangeCount,
};

void AddIndices(CMeshBuffer& buffer, size_t first, std::initializer_list<int> offsets)
{
    for (const int offset : offsets)
        buffer.indices.push_back(static_cast<uint16_t>(first + offset));
}

} // namespace

CPlaceMeshSplineRayModifier::CPlaceMeshSplineRayModifier(CPlaceMeshObject* meshObject) : CSpriteMeshModifier(meshObject)
{
    OnSplineChanged();
}

void CPlaceMeshSplineRayModifier::Serialize(CArchive& archive, int)
{
    const ScopedChunk chunk(archive, kChunk, kVersionWithParticle);
    BeginRecord<CException>(archive, chunk, kWrongChunk);
    archive.Serialize(segments, length, offset, width);
    if (chunk.Version() < kVersionWithParticle)
        return;
    SerializeSprite(archive, particleSprite);
    SerializeFlagByte(archive, {{showParticle, 0}, {normalizeSpline, 1, kInverted}});
    archive.Serialize(particleOffset, particleSize);
}

void CPlaceMeshSplineRayModifier::Validate()
{
    CSpriteMeshModifier::Validate();
    CheckSprite(particleSprite);
}

void CPlaceMeshSplineRayModifier::OnSplineChanged()
{
    SplineBand::Measure(GetMeshObject());
}

void CPlaceMeshSplineRayModifier::EnumSpriteRefs(const SpriteRefVisitor& visitor)
{
    CSpriteMeshModifier::EnumSpriteRefs(visitor);
    if (particleSprite)
        visitor(particleSprite);
}

void CPlaceMeshSplineRayModifier::Apply(double, double)
{
    MeshDrawRangeList& ranges = GetMeshObject().GetDrawRanges();
    ranges.assign(kRangeCount, {});
    const MeshUVRect stripUV = GetSpriteUVRect(GetSprite(), kStripRange);
    const MeshUVRect particleUV = GetSpriteUVRect(particleSprite, kParticleRange);

    GetBuffer().Clear();
    const SplineBand band(GetMeshObject(), normalizeSpline);
    if (!band.HasSpline() || !band.HasArea() || segments < 1 || segments > kMostSegments)
        return;
    ranges[kStripRange].triangleCount = AddStrip(band, stripUV);
    ranges[kParticleRange].triangleCount = AddParticle(band, particleUV);
}

int CPlaceMeshSplineRayModifier::AddStrip(const SplineBand& band, const MeshUVRect& uv) const
{
    CMeshBuffer& buffer = GetBuffer();
    const auto along = [start = band.Wrap(offset), step = length / float(segments)](int index) {
        return start + float(index) * step;
    };

    for (int piece = 0; piece < segments; ++piece)
        if (band.IsClosed() || (along(piece + 1) >= 0 && along(piece) <= 1))
            AddIndices(buffer, 2 * piece, {0, 1, 2, 2, 1, 3});

    for (int index = 0; index <= segments; ++index)
    {
        const SplineBand::Edge edge = band.GetStripEdge(std::clamp(band.Wrap(along(index)), 0.0f, 1.0f), width);
        const float u = uv.left + float(index) * (uv.right - uv.left) / float(segments);
        buffer.vertices.push_back(MeshVertex::At(edge.left, u, uv.top));
        buffer.vertices.push_back(MeshVertex::At(edge.right, u, uv.bottom));
    }
    return buffer.GetTriangleCount();
}

int CPlaceMeshSplineRayModifier::AddParticle(const SplineBand& band, const MeshUVRect& uv) const
{
    CMeshBuffer& buffer = GetBuffer();
    AddIndices(buffer, buffer.vertices.size(), {0, 1, 2, 2, 0, 3});

    const float position = band.Wrap(offset + length - particleOffset * length);
    if (!showParticle || !(position >= 0 && position <= 1))
    {
        buffer.vertices.resize(buffer.vertices.size() + kParticleVertices, {.color = 0});
        return 0;
    }

    const CVector3 centre = band.GetPoint(position);
    const CVector3 across = {particleSize, 0, 0};
    const CVector3 down = {0, particleSize * band.GetAspect(), 0};
    buffer.vertices.insert(buffer.vertices.end(), {MeshVertex::At(centre + across + down, uv.left, uv.top),
                                                   MeshVertex::At(centre - across + down, uv.right, uv.top),
                                                   MeshVertex::At(centre - across - down, uv.right, uv.bottom),
                                                   MeshVertex::At(centre + across - down, uv.left, uv.bottom)});
    return 2;
}

} // namespace PlaceSDK
