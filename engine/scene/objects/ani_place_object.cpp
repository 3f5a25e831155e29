#include "engine/scene/objects/ani_place_object.h"

#include "engine/scene/scene_chunk.h"
#include "sdk/place/place_document.h"
#include "sdk/place/place_object.h"

using namespace Engine;
using PlaceSDK::CPlaceObject;
using PlaceSDK::CTransformRecord;

namespace
{
constexpr uint32_t kTargetChunk = 0x4545;
constexpr uint32_t kTargetVersion = 0x101;

CColor Quantized(const CColor& color)
{
    return CColor::FromRGBA(color.ToRGBA());
}

CPlaceObject* FindStoredTarget(uint32_t id)
{
    if (id == 0)
        return nullptr;
    const PlaceSDK::CPlaceDocument* document = PlaceSDK::CPlaceDocument::Current();
    if (!document)
        throw PlaceSDK::CPlaceException("Can't find object by ID : '%d'", static_cast<int32_t>(id));
    return document->FindObjectByID(id);
}
} // namespace

bool CAniPlaceBaseObject::Accepts(const PlaceSDK::CPlaceAnimLink& target) const
{
    return dynamic_cast<const CPlaceObject*>(&target) != nullptr;
}

CPlaceObject* CAniPlaceBaseObject::GetPlaceObject() const
{
    return GetTargetAs<CPlaceObject>();
}

CTransformRecord* CAniPlaceBaseObject::GetTransform() const
{
    CPlaceObject* object = GetPlaceObject();
    return object ? &object->GetTransform() : nullptr;
}

CString CAniPlaceBaseObject::GetName() const
{
    const CPlaceObject* object = GetPlaceObject();
    return object ? object->GetName() : CString();
}

bool CAniPlaceBaseObject::Serialize(CArchive& archive, int version)
{
    if (version >= Scene::SceneVersion::WithObjectRecords && !CAnimatable::Serialize(archive, version))
        return false;
    SerializeTarget(archive);
    return true;
}

void CAniPlaceBaseObject::SerializeTarget(CArchive& archive)
{
    // Neither the identifier nor the version of this chunk is compared.
    const ScopedChunk chunk(archive, kTargetChunk, kTargetVersion);
    if (archive.IsReading())
        Bind(FindStoredTarget(archive.Read<uint32_t>()));
    else
        archive.Write<uint32_t>(GetPlaceObject() ? GetPlaceObject()->GetWriteID() : 0);
}

void CAniPlaceBaseObject::OnNoDependents()
{
    CAnimatable::OnNoDependents();
    ForgetTarget();
}

float CAniPlaceBaseObject::GetAngle() const
{
    return GetRotation3D().angle * kToDegrees;
}

void CAniPlaceBaseObject::SetAngle(float value)
{
    if (CTransformRecord* transform = GetTransform())
        transform->angle = value * kFromDegrees;
}

CVector2 CAniPlaceBaseObject::GetPosition() const
{
    return GetPosition3D().XY();
}

void CAniPlaceBaseObject::SetPosition(CVector2 value)
{
    SetPosition3D(CVector3(value));
}

CVector3 CAniPlaceBaseObject::GetPosition3D() const
{
    const CTransformRecord* transform = GetTransform();
    return transform ? transform->position : CVector3();
}

void CAniPlaceBaseObject::SetPosition3D(CVector3 value)
{
    if (CTransformRecord* transform = GetTransform())
        transform->position = value;
}

CAXYZ CAniPlaceBaseObject::GetRotation3D() const
{
    const CTransformRecord* transform = GetTransform();
    if (!transform)
        return {0, 0, 0, 0};
    return {transform->angle, transform->axis.x, transform->axis.y, transform->axis.z};
}

void CAniPlaceBaseObject::SetRotation3D(CAXYZ value)
{
    if (CTransformRecord* transform = GetTransform())
    {
        transform->angle = value.angle;
        transform->axis = {value.x, value.y, value.z};
    }
}

CVector2 CAniPlaceBaseObject::GetZoom() const
{
    return GetZoom3D().XY();
}

void CAniPlaceBaseObject::SetZoom(CVector2 value)
{
    SetZoom3D(CVector3(value));
}

CVector3 CAniPlaceBaseObject::GetZoom3D() const
{
    const CTransformRecord* transform = GetTransform();
    return transform ? transform->scale * kToPercent : CVector3();
}

void CAniPlaceBaseObject::SetZoom3D(CVector3 value)
{
    if (CTransformRecord* transform = GetTransform())
        transform->scale = value * kFromPercent;
}

CVector2 CAniPlaceBaseObject::GetSize() const
{
    const CTransformRecord* transform = GetTransform();
    return transform ? transform->size.XY() : CVector2();
}

void CAniPlaceBaseObject::SetSize(CVector2 value)
{
    if (CTransformRecord* transform = GetTransform())
        transform->size = CVector3(value);
}

CVector4 CAniPlaceBaseObject::GetColor() const
{
    const CPlaceObject* object = GetPlaceObject();
    const CColor color = object ? Quantized(object->GetColor()) : CColor();
    return CVector4(color.r, color.g, color.b, color.a) * kToPercent;
}

void CAniPlaceBaseObject::SetColor(CVector4 value)
{
    value *= kFromPercent;
    if (CPlaceObject* object = GetPlaceObject())
        object->SetColor(CColor{value.x, value.y, value.z, value.w}.ToRGBA());
}

bool CAniPlaceBaseObject::GetHide() const
{
    const CPlaceObject* object = GetPlaceObject();
    return object && object->IsHidden();
}

void CAniPlaceBaseObject::SetHide(bool value)
{
    if (CPlaceObject* object = GetPlaceObject())
        object->SetHidden(value);
}

float CAniPlaceBaseObject::GetOpacity()
{
    return GetColor().w;
}

void CAniPlaceBaseObject::SetOpacity(float value)
{
    if (CPlaceObject* object = GetPlaceObject())
        object->SetColor(WithAlpha(object->GetColor().ToRGBA(), ChannelToByte(value / kToPercent)));
}

void CAniPlaceBaseObject::ScaleZoom(Scene::VisitedSet& visited, const CVector3& factors)
{
    ScaleControllerValues(visited, "Zoom", factors);
    ScaleControllerValues(visited, "Zoom3D", factors);
}

void CAniPlaceBaseObject::OffsetPosition(Scene::VisitedSet& visited, const CVector3& offsets)
{
    OffsetControllerValues(visited, "Position", offsets);
    OffsetControllerValues(visited, "Position3D", offsets);
}

void CAniPlaceBaseObject::ScalePosition(Scene::VisitedSet& visited, const CVector3& factors)
{
    ScaleControllerValues(visited, "Position", factors);
    ScaleControllerValues(visited, "Position3D", factors);
}
