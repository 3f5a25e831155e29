#include "engine/scene/objects/ani_mesh_base_modifier.h"

#include "engine/scene/object_record.h"
#include "engine/scene/scene_chunk.h"
#include "sdk/place/place_object.h"

#include <algorithm>

using namespace Engine;
using namespace Engine::Scene;
using PlaceSDK::CPlaceAnimLink;

namespace
{
void WriteLinkedChildren(CArchive& archive, int version, std::span<CPlaceAnimLink* const> links)
{
    archive.WriteInt32(static_cast<int32_t>(std::ranges::count_if(links, &CPlaceAnimLink::GetAnimObject)));
    for (uint32_t index = 0; index < links.size(); ++index)
    {
        if (CAnimatable* child = links[index]->GetAnimObject())
        {
            archive.Write(index);
            child->Serialize(archive, version);
        }
    }
}

void ReadLinkedChild(CArchive& archive, int version, CAnimatable& owner, std::span<CPlaceAnimLink* const> links)
{
    const auto index = archive.Read<uint32_t>();
    CPlaceAnimLink* link = index < links.size() ? links[index] : nullptr;
    const CRefPointer<CAnimatable> object = SerializeObjectReference(archive, version, link);
    if (!object)
    {
        if (link)
            link->SetAnimObject(nullptr);
        return;
    }
    auto* child = dynamic_cast<CAniMeshBaseModifier*>(object.Get());
    if (!child)
        throw PlaceSDK::CPlaceException("Animated object '%s' does not fit its target", object->GetClassName());
    // An object that was met before is not made anew for this link.
    if (link)
        child->Bind(link);
    owner.AddReference(child, 0);
}
} // namespace

bool CAniMeshBaseModifier::Accepts(const CPlaceAnimLink& target) const
{
    return dynamic_cast<const PlaceSDK::CPlaceObject*>(&target) == nullptr;
}

void SerializeLinkedChildren(CArchive& archive, int version, CAnimatable& owner, std::span<CPlaceAnimLink* const> links)
{
    if (archive.IsWriting())
        return WriteLinkedChildren(archive, version, links);
    for (size_t left = archive.SerializeCount(0, sizeof(uint32_t) + kMinRecordSize); left > 0; --left)
        ReadLinkedChild(archive, version, owner, links);
}
