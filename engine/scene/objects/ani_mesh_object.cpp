#include "engine/scene/objects/ani_mesh_object.h"

#include "engine/reflection/class_descriptor.h"
#include "engine/scene/objects/ani_mesh_base_modifier.h"
#include "engine/scene/scene_chunk.h"
#include "sdk/place/modifiers/mesh_modifier.h"
#include "sdk/place/place_mesh_object.h"

using namespace Engine;
using Engine::Scene::CAnimatable;
using PlaceSDK::CPlaceBaseMeshModifier;

std::span<const std::unique_ptr<CPlaceBaseMeshModifier>> CAniMeshModifierList::GetModifiers() const
{
    const PlaceSDK::CPlaceObject* object = m_owner ? m_owner->GetPlaceObject() : nullptr;
    if (!object || object->GetKind() != PlaceSDK::ObjectKind::Mesh)
        return {};
    return static_cast<const PlaceSDK::CPlaceMeshObject*>(object)->GetModifiers();
}

CPlaceBaseMeshModifier* CAniMeshModifierList::GetModifier(int index) const
{
    const auto modifiers = GetModifiers();
    return index >= 0 && index < std::ssize(modifiers) ? modifiers[index].get() : nullptr;
}

CAnimatable* CAniMeshModifierList::GetSubAnim(int index) const
{
    const CPlaceBaseMeshModifier* modifier = GetModifier(index);
    return modifier ? modifier->GetAnimObject() : nullptr;
}

CString CAniMeshModifierList::GetSubAnimName(int index) const
{
    const CPlaceBaseMeshModifier* modifier = GetModifier(index);
    return modifier ? Reflection::GetObjectClass(*modifier).GetShortName() : CString();
}

void CAniMeshModifierList::AddChild(CAnimatable& modifier)
{
    if (modifier.GetFirstDependent() != this)
        AddReference(&modifier, 0);
    NotifyDependents(Scene::Message::Added, true);
}

bool CAniMeshModifierList::Serialize(CArchive& archive, int version)
{
    std::vector<PlaceSDK::CPlaceAnimLink*> links;
    for (const std::unique_ptr<CPlaceBaseMeshModifier>& modifier : GetModifiers())
        links.push_back(modifier.get());
    SerializeLinkedChildren(archive, version, *this, links);
    return true;
}

CAniMeshObject::CAniMeshObject(PlaceSDK::CPlaceAnimLink* target) : m_modifierList(MakeRef<CAniMeshModifierList>(*this))
{
    AddReference(m_modifierList.Get(), 0);
    Initialize(this, target);
}

CAniMeshObject::~CAniMeshObject()
{
    m_modifierList->m_owner = nullptr;
}

bool CAniMeshObject::Serialize(CArchive& archive, int version)
{
    if (!CAniPlaceBaseObject::Serialize(archive, version))
        return false;
    if (version >= Scene::SceneVersion::WithObjectRecords)
        m_modifierList->Serialize(archive, version);
    return true;
}

CAnimatable* CAniMeshObject::GetSubAnim(int index) const
{
    return index == GetPropertyCount() ? m_modifierList.Get() : CAnimatable::GetSubAnim(index);
}

CString CAniMeshObject::GetSubAnimName(int index) const
{
    return index == GetPropertyCount() ? "ModifierList" : CAnimatable::GetSubAnimName(index);
}
