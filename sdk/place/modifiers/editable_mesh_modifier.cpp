#include "sdk/place/modifiers/editable_mesh_modifier.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kChunk = 0x21F3;
constexpr uint32_t kVersion = 0x101;

} // namespace

void CPlaceEditableMeshModifier::Serialize(CArchive& archive, int)
{
    const ScopedChunk chunk(archive, kChunk, kVersion);
    BeginRecord<CException>(archive, chunk, kWrongChunk);
    archive.SerializeVector(mesh.vertices, MeshVertex::kStoredBytes);
    SerializeIndices<CException>(archive, mesh.indices, mesh.vertices.size());
}

void CPlaceEditableMeshModifier::Apply(double, double)
{
    const MeshUVRect uv = BeginSingleRange();
    GetBuffer() = mesh;
    for (MeshVertex& vertex : GetBuffer().vertices)
    {
        vertex.u = uv.MapU(vertex.u);
        vertex.v = uv.MapV(vertex.v);
    }
    EndSingleRange();
}

} // namespace PlaceSDK
