#include "sdk/place/modifiers/ripple_modifier.h"

#include "sdk/place/place_mesh_object.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kChunk = 0xE934;
constexpr uint32_t kVersion = 0x102;

constexpr float kTurn = 6.2831855f;
// Keeps the push finite at the very centre.
constexpr float kLeastDistance = 0.01f;

/// Unlike std::clamp, this is defined whichever way round the bounds are.
float Limit(float value, float low, float high)
{
    return value < low ? low : value > high ? high : value;
}

} // namespace

void CPlaceMeshRippleModifier::Serialize(CArchive& archive, int)
{
    const ScopedChunk chunk(archive, kChunk, kVersion);
    BeginRecord<CException>(archive, chunk, kWrongChunk);
    archive.Serialize(segments, position, waveAmp, phase, decay, length);
}

void CPlaceMeshRippleModifier::Apply(double, double)
{
    const MeshUVRect uv = BeginSingleRange();
    GetBuffer().BuildGrid(1, 1, segments.x, segments.y, 0, 0, uv);
    EndSingleRange();

    const CTransformRecord& transform = GetMeshObject().GetTransform();
    if (segments.x == 0 || segments.y == 0 || length == 0 || transform.GetScaledWidth() == 0)
        return;

    const float aspect = transform.GetScaledHeight() / transform.GetScaledWidth();
    for (MeshVertex& vertex : GetBuffer().vertices)
    {
        const CVector2 push = GetPush(vertex, aspect);
        if (texture)
        {
            vertex.u = Limit(vertex.u + (uv.right - uv.left) * push.x, uv.left, uv.right);
            vertex.v = Limit(vertex.v + (uv.bottom - uv.top) * push.y, uv.top, uv.bottom);
        }
        else
        {
            vertex.x += push.x;
            vertex.y += push.y;
        }
    }
}

CVector2 CPlaceMeshRippleModifier::GetPush(const MeshVertex& vertex, float aspect) const
{
    const CVector2 away = {vertex.x - position.x, (vertex.y - position.y) * aspect};
    const float squared = away.x * away.x + away.y * away.y;
    // The square root, the sine and the decay are taken in double precision, and each result is rounded once.
    const auto distance = static_cast<float>(std::sqrt(static_cast<double>(squared)) + kLeastDistance);

    auto amount =
        static_cast<float>(waveAmp * std::sin(static_cast<double>(kTurn * (distance * (1 / length) - phase))));
    if (decay != 0)
        amount = static_cast<float>(amount * std::exp(static_cast<double>(-decay * squared)));
    return away / distance * amount;
}

} // namespace PlaceSDK
