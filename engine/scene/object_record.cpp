#include "engine/scene/object_record.h"

#include "engine/core/archive.h"
#include "engine/reflection/registry.h"
#include "engine/scene/scene_object_registry.h"

namespace Engine::Scene
{
using Reflection::CClassDescriptor;

namespace
{
constexpr std::string_view kNoObject = "NULL";
}

const CClassDescriptor& FindStoredClass(std::string_view name)
{
    const CClassDescriptor* type = Reflection::CReflectionRegistry::Instance().FindClass(name);
    if (!type)
        throw CException("Scene serialization error: Unknown class '%s'", name);
    return *type;
}

const CClassDescriptor& SerializeClassName(CArchive& archive, const CClassDescriptor& type)
{
    if (archive.IsReading())
        return FindStoredClass(archive.ReadString());
    archive.WriteString(type.GetTypeName());
    return type;
}

CRefPointer<CAnimatable> CreateAnimatable(const CClassDescriptor& type, Reflection::ArgumentFrame arguments)
{
    if (!type.IsKindOf(Reflection::GetClass<CAnimatable>()) || type.IsAbstract() || !type.FindConstructor(arguments))
        throw CException("Can't create scene object of class '%s'", type.GetTypeName());
    return Reflection::CreateInstanceAs<CAnimatable>(type, arguments);
}

CRefPointer<CAnimatable> CreateAnimatable(const CClassDescriptor& type, PlaceSDK::CPlaceAnimLink* target)
{
    return CreateAnimatable(type, Reflection::Arguments(target));
}

CRefPointer<CAnimatable> SerializeObjectReference(CArchive& archive, int version, PlaceSDK::CPlaceAnimLink* target)
{
    if (archive.IsWriting())
        return nullptr;
    const CString name = archive.ReadString();
    if (name == kNoObject)
        return nullptr;
    CSceneObjectRegistry& registry = GetSceneObjectRegistry();
    const CClassDescriptor& type = FindStoredClass(name);
    const int32_t serial = archive.ReadInt32();
    return registry.ReadObject(archive, version, type, serial, target);
}

void WriteObjectReference(CArchive& archive, int version, CAnimatable* object)
{
    if (object)
        object->Serialize(archive, version);
    else
        archive.WriteString(kNoObject);
}

void ThrowUnexpectedClass(const CAnimatable& object, std::string_view expected)
{
    throw CException("Scene serialization error: '%s' is not %s", object.GetClass().GetTypeName(), expected);
}

CRefPointer<CController> ReadController(CArchive& archive, int version)
{
    return ReadObjectAs<CController>(archive, version, "a controller");
}

void InstallStoredController(CAnimatable& owner, std::string_view name, CController* controller)
{
    const int index = owner.FindSubAnimIndex(name);
    const Reflection::CProperty* property = owner.GetPropertyDescriptor(index);
    if (!property)
        return;
    // A controller whose values the property cannot take would fail every evaluation of the scene. It is replaced by
    // none, as in the older controller records.
    const bool fits = !controller || &controller->GetValueType() == &property->GetValueClass();
    owner.SetController(index, fits ? controller : nullptr);
}
} // namespace Engine::Scene
