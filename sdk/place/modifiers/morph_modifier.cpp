#include "sdk/place/modifiers/morph_modifier.h"

#include "engine/scene/animatable.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kMorphChunk = 0x28F3;
constexpr uint32_t kTargetChunk = 0x28F4;
constexpr uint32_t kVersion = 0x101;
constexpr char kWrongMorphChunk[] = "Unable to deserialize morph modifier";

constexpr size_t kVertexBytes = 12;
constexpr size_t kEmptyTargetBytes = 16;

void Notify(const CPlaceAnimLink& link, Scene::Message message)
{
    if (Scene::CAnimatable* face = link.GetAnimObject())
        face->NotifyDependents(message, true);
}

} // namespace

void CPlaceMeshMorphModifierTarget::Serialize(CArchive& archive)
{
    const ScopedChunk chunk(archive, kTargetChunk, kVersion);
    if (!chunk.HasExpectedId())
        throw CPlaceException(CString(kWrongMorphChunk));

    archive.Serialize(weight);
    positions.resize(m_owner.vertices.size());
    for (CVector3& position : positions)
        archive.Serialize(position);
}

void CPlaceMeshMorphModifierTarget::RefreshAnimObject()
{
    if (!m_owner.GetAnimObject())
        return;
    CPlaceAnimLink::RefreshAnimObject();
    m_owner.GetAnimObject()->AddReference(GetAnimObject(), 0);
    Notify(m_owner, Scene::Message::Added);
}

CPlaceMeshMorphModifier::~CPlaceMeshMorphModifier()
{
    while (!m_targets.empty())
        RemoveFirstTarget();
}

CPlaceMeshMorphModifierTarget& CPlaceMeshMorphModifier::AddTarget()
{
    m_targets.push_back(std::make_unique<CPlaceMeshMorphModifierTarget>(*this));
    Notify(*this, Scene::Message::Added);
    return *m_targets.back();
}

void CPlaceMeshMorphModifier::RemoveFirstTarget()
{
    if (m_targets.empty())
        return;

    const auto target = std::move(m_targets.front());
    m_targets.erase(m_targets.begin());
    Notify(*this, Scene::Message::Removed);
    target->ReleaseAnimObject();
}

void CPlaceMeshMorphModifier::Serialize(CArchive& archive, int)
{
    const ScopedChunk chunk(archive, kMorphChunk, kVersion);
    BeginRecord<CPlaceException>(archive, chunk, kWrongMorphChunk);
    archive.SerializeVector<CPlaceException>(vertices, kVertexBytes);
    SerializeIndices<CPlaceException>(archive, indices, vertices.size());

    const size_t count = archive.SerializeCount<CPlaceException>(m_targets.size(), kEmptyTargetBytes);
    for (size_t index = 0; index < count; ++index)
        archive.Serialize(archive.IsReading() ? AddTarget() : *m_targets[index]);
}

void CPlaceMeshMorphModifier::Apply(double, double)
{
    const MeshUVRect uv = BeginSingleRange();
    CMeshBuffer& buffer = GetBuffer();
    buffer.indices = indices;
    buffer.vertices.clear();
    for (const Vertex& vertex : vertices)
        buffer.vertices.push_back({.color = vertex.color, .u = uv.MapU(vertex.u), .v = uv.MapV(vertex.v)});

    float weightSum = 0;
    for (const auto& target : m_targets)
        weightSum += target->weight;

    for (const auto& target : m_targets)
    {
        const float share = weightSum == 0 ? 0 : 1 / weightSum * target->weight;
        if (share == 0)
            continue;
        for (size_t index = 0; index < std::min(vertices.size(), target->positions.size()); ++index)
        {
            MeshVertex& vertex = buffer.vertices[index];
            vertex.SetPosition(vertex.GetPosition() + target->positions[index] * share);
        }
    }
    EndSingleRange();
}

} // namespace PlaceSDK
