#include "sdk/place/modifiers/waving_flag_modifier.h"

#include "sdk/place/place_format.h"
#include "sdk/place/place_mesh_object.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kChunk = 0x2312;
constexpr uint32_t kVersionWithWave = 0x101;
constexpr uint32_t kVersionWithSpeed = 0x102;

constexpr CMatrix34 kProjection = {{{1, -1, 0, 0}, {0.5f, 0.5f, -1, 0}, {0, 0, 0, 0}}};

} // namespace

void CPlaceMeshWavingFlagModifier::Serialize(CArchive& archive, int)
{
    const ScopedChunk chunk(archive, kChunk, kVersionWithSpeed);
    BeginRecord<CException>(archive, chunk, kWrongChunk);
    archive.Serialize(segments, xAngle, yAngle, size, start);
    if (chunk.Version() >= kVersionWithWave)
    {
        archive.Serialize(waveAmp, waveDir);
        SerializeFlagWord(archive, {{fixLeft, 0}, {fixRight, 1}, {fixTop, 2}, {fixBottom, 3}});
    }
    if (chunk.Version() >= kVersionWithSpeed)
        archive.Serialize(speed);
}

void CPlaceMeshWavingFlagModifier::Apply(double time, double)
{
    const MeshUVRect uv = BeginSingleRange();
    GetBuffer().BuildGrid(size.x, size.y, segments.x, segments.y, start.x, start.y, uv);
    EndSingleRange();

    const CMatrix34 shape = kProjection * CMatrix34::RotationX(xAngle) * CMatrix34::RotationY(yAngle);
    const CMatrix34 toPixels = GetMeshObject().GetWorldMatrix() * kProjection;
    for (MeshVertex& vertex : GetBuffer().vertices)
    {
        const CVector3 pixel = toPixels.TransformPoint(vertex.GetPosition());
        const double wave = std::sin(pixel.x * waveDir.x + speed * time + pixel.y * waveDir.y);
        const auto lift = static_cast<float>(GetAmplitude(vertex) * wave);
        vertex.SetPosition(shape.TransformPoint({vertex.x, vertex.y, lift}));
    }
}

float CPlaceMeshWavingFlagModifier::GetAmplitude(const MeshVertex& vertex) const
{
    return waveAmp * (fixTop ? vertex.y : 1) * (fixLeft ? vertex.x : 1) * (fixRight ? size.x - vertex.x : 1) *
           (fixBottom ? size.y - vertex.y : 1);
}

} // namespace PlaceSDK
