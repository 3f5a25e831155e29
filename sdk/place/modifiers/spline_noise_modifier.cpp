#include "sdk/place/modifiers/spline_noise_modifier.h"

#include "engine/geometry/noise.h"
#include "engine/geometry/tessellator.h"
#include "sdk/place/message_reporter.h"
#include "sdk/place/modifiers/planar_mesher.h"
#include "sdk/place/modifiers/spline_band.h"
#include "sdk/place/place_document.h"
#include "sdk/place/place_format.h"
#include "sdk/place/place_mesh_object.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kChunk = 0x22F4;
constexpr uint32_t kVersionWithMesher = 0x102;
constexpr uint32_t kVersionWithTwoStrengths = 0x103;
constexpr uint32_t kVersionWithFlags = 0x104;
constexpr uint32_t kVersionWithWeightList = 0x105;

// Where in the noise the push in y is taken from, so that it differs from the push in x.
constexpr float kShiftOfY1D = 577;
constexpr float kShiftOfY3D = 77;

bool LeavesUnitSquare(const Geometry::CSplinePoint& point)
{
    constexpr float kSlack = 1.0f / 2048;
    for (const CVector3& at : {point.position, point.inHandle, point.outHandle})
        if (std::min(at.x, at.y) < -kSlack || std::max(at.x, at.y) > 1 + kSlack)
            return true;
    return false;
}

CMeshBuffer Triangulate(const Geometry::CPolygon& outline)
{
    Geometry::CTessellator tessellator;
    tessellator.TessellatePolygon(outline);
    tessellator.CompactVertices();

    CMeshBuffer mesh{.indices = tessellator.GetIndices()};
    for (const Geometry::CTessVertex& vertex : tessellator.GetVertices())
        mesh.vertices.push_back({.x = vertex.x, .y = vertex.y});
    return mesh;
}

} // namespace

void CPlaceMeshSplineNoiseModifier::Serialize(CArchive& archive, int)
{
    const ScopedChunk chunk(archive, kChunk, kVersionWithWeightList);
    BeginRecord<CPlaceException>(archive, chunk, "Unable to deserialize spline noise modifier");
    archive.Serialize(strenghtX);
    if (chunk.Version() >= kVersionWithTwoStrengths)
        archive.Serialize(strenghtY);
    else
        strenghtY = strenghtX;
    archive.Serialize(speed, frequency);
    if (chunk.Version() >= kVersionWithMesher)
        archive.Serialize(meshRefinements, meshOptimizations, splineSubdivideDistance);
    if (chunk.Version() >= kVersionWithFlags)
        SerializeFlagWord(archive, {{noise3D, 0}});
    SerializeVertices(archive, chunk.Version());
    SerializeIndices<CPlaceException>(archive, m_mesh.indices, m_mesh.vertices.size());

    if (archive.IsReading())
        GetBuffer() = m_mesh;
}

void CPlaceMeshSplineNoiseModifier::SerializeVertices(CArchive& archive, uint32_t version)
{
    if (version >= kVersionWithWeightList)
    {
        archive.SerializeVector<CPlaceException>(m_mesh.vertices, MeshVertex::kStoredBytes);
        archive.SerializeVector<CPlaceException>(m_weights.m_values);
        return;
    }

    m_mesh.vertices.resize(archive.SerializeCount<CPlaceException>(0, MeshVertex::kStoredBytes + sizeof(float)));
    ResizeWeights(m_mesh.vertices.size());
    for (size_t index = 0; index < m_mesh.vertices.size(); ++index)
        archive.Serialize(m_mesh.vertices[index], m_weights.m_values[index]);
}

void CPlaceMeshSplineNoiseModifier::Validate()
{
    CSpriteMeshModifier::Validate();
    const CPlaceMeshObject& mesh = GetMeshObject();
    if (mesh.GetSpline() && std::ranges::any_of(mesh.GetSpline()->GetPoints(), LeavesUnitSquare))
        mesh.GetDocument().GetReporter().Report(
            FormatString("Mesh modifier spline in mesh object '%s' is out of range", mesh.GetName()));
}

void CPlaceMeshSplineNoiseModifier::DiscardGeometry()
{
    m_mesh.Clear();
}

void CPlaceMeshSplineNoiseModifier::Generate()
{
    Geometry::CPolygon outline = GetMeshObject().GetSpline()->Flatten(splineSubdivideDistance);
    const SplineBand band(GetMeshObject(), false);
    for (CVector3& point : outline)
        point = band.Mirror(point);

    // An outline that the mesher refuses, one that crosses itself for instance, keeps its plain triangles.
    m_mesh = Triangulate(outline);
    BuildPlanarMesh(m_mesh, {{{CentroidSplitOperation, RefineOperation}, meshRefinements},
                             {{SwapOperation, SmoothOperation}, meshOptimizations}});
    for (MeshVertex& vertex : m_mesh.vertices)
        vertex = MeshVertex::At(vertex.GetPosition(), vertex.x, vertex.y);

    ResizeWeights(m_mesh.vertices.size());
    GetBuffer() = m_mesh;
}

void CPlaceMeshSplineNoiseModifier::Apply(double time, double)
{
    const MeshUVRect uv = BeginSingleRange();
    const CSpline* spline = GetMeshObject().GetSpline();
    if (spline && m_mesh.vertices.empty() && spline->GetPointCount() >= 3)
        Generate();

    // Another modifier of the mesh may have put its own geometry there.
    CMeshBuffer& buffer = GetBuffer();
    if (!m_mesh.vertices.empty() &&
        (buffer.vertices.size() != m_mesh.vertices.size() || buffer.indices.size() != m_mesh.indices.size()))
        buffer = m_mesh;
    EndSingleRange();

    for (size_t index = 0; index < m_mesh.vertices.size(); ++index)
    {
        const MeshVertex& rest = m_mesh.vertices[index];
        MeshVertex& drawn = buffer.vertices[index];
        Push(rest, m_weights.GetWeight(index), static_cast<float>(speed * time), drawn);
        drawn.u = uv.MapU(rest.u);
        drawn.v = uv.MapV(rest.v);
        drawn.color = rest.color;
    }
}

void CPlaceMeshSplineNoiseModifier::Push(const MeshVertex& rest, float weight, float time, MeshVertex& drawn) const
{
    const CVector2 strength = {weight * strenghtX, weight * strenghtY};
    const CVector2 at = {frequency * rest.x, frequency * rest.y};
    if (noise3D)
    {
        drawn.x = rest.x + (strength.x != 0 ? strength.x * Geometry::Noise3D(at.x, at.y, time) : 0);
        drawn.y = rest.y + (strength.y != 0 ? strength.y * Geometry::Noise3D(at.x, at.y, time + kShiftOfY3D) : 0);
        return;
    }
    if (strength.x != 0)
        drawn.x = rest.x + strength.x * Geometry::Noise1D(time + at.x);
    if (strength.y != 0)
        drawn.y = rest.y + strength.y * Geometry::Noise1D(at.y + time + kShiftOfY1D);
}

} // namespace PlaceSDK
