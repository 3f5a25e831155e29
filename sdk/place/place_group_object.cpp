#include "sdk/place/place_group_object.h"

#include "engine/core/depth_guard.h"
#include "sdk/place/place_document.h"
#include "sdk/place/place_format.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kGroupChunk = 0xABAB;
constexpr uint32_t kGroupVersion = 0x101;
constexpr uint32_t kReservedChunk = 0x100;

} // namespace

void CPlaceGroupObject::AddObject(CPlaceObject& object, int position)
{
    if (object.m_parentGroup == this)
        return;
    object.MoveInto(m_children, position);
    object.m_parentGroup = this;
}

void CPlaceGroupObject::Serialize(CArchive& archive, int documentVersion)
{
    const DepthGuard<CPlaceException> depth("Groups");
    CPlaceObject::Serialize(archive, documentVersion);

    const RequiredChunk chunk(archive, kGroupChunk, kGroupVersion);
    const size_t count = archive.SerializeCount<CPlaceException>(m_children.size(), kMinRecordBytes);
    SerializeReservedChunk(archive, kReservedChunk, 1);
    for (size_t index = 0; index < count; ++index)
    {
        if (archive.IsReading())
            AddObject(GetDocument().ReadAndCreateObject(archive));
        m_children[index]->Serialize(archive, documentVersion);
    }
}

void CPlaceGroupObject::EnumSpriteRefs(const SpriteRefVisitor& visitor)
{
    for (CPlaceObject* child : m_children)
        child->EnumSpriteRefs(visitor);
}

void CPlaceGroupObject::VisitProperties(const PropertyVisitor& visitor)
{
    CPlaceObject::VisitProperties(visitor);
    for (CPlaceObject* child : m_children)
        child->VisitProperties(visitor);
}

} // namespace PlaceSDK
