#include "engine/scene/scene_object_registry.h"

#include "engine/core/depth_guard.h"
#include "engine/reflection/registry.h"
#include "engine/scene/controller.h"
#include "engine/scene/object_record.h"
#include "engine/scene/scene.h"

namespace Engine::Scene
{
using Reflection::CClassDescriptor;

namespace
{
/// Unsigned, so that a counter raised by a damaged file wraps round.
uint32_t nextSerial = kFirstSerial;

/// Shared records can describe, in a few bytes, a controller that would take ages to evaluate. A colour controller
/// with an ease curve on every channel has an extent of 25.
constexpr uint64_t kMaxControllerExtent = 512;
} // namespace

int32_t GetNextSerial()
{
    return static_cast<int32_t>(nextSerial);
}

void SetNextSerial(int32_t serial)
{
    nextSerial = static_cast<uint32_t>(serial);
}

int32_t TakeNextSerial()
{
    return static_cast<int32_t>(nextSerial++);
}

const CClassDescriptor& GetControllerValueType(const CClassDescriptor& controllerClass)
{
    const auto* attribute = controllerClass.FindAttribute<ValueTypeAttribute>();
    if (!attribute || !attribute->valueClass.IsComplete())
        throw CException("Controller \"%s\" Value Type Attribute not Defined", controllerClass.GetShortName());
    return attribute->valueClass;
}

CSceneObjectRegistry::Pass::Pass()
{
    GetSceneObjectRegistry().Clear();
}

CSceneObjectRegistry::Pass::~Pass()
{
    GetSceneObjectRegistry().Clear();
}

CSceneObjectRegistry::CSceneObjectRegistry()
{
    RegisterSceneClasses();
    for (const CClassDescriptor* type : Reflection::CReflectionRegistry::Instance().GetClasses())
    {
        const bool isDefault = type->IsComplete() && type->IsDerivedFrom(Reflection::GetClass<CController>()) &&
                               type->FindAttribute<DefaultControllerAttribute>();
        if (!isDefault)
            continue;
        const CClassDescriptor& valueClass = GetControllerValueType(*type);
        if (!m_defaultControllers.emplace(&valueClass, type).second)
            throw CException("Duplicate default controller for type '%s'", valueClass.GetShortName());
    }
}

const CClassDescriptor* CSceneObjectRegistry::GetDefaultControllerClass(const CClassDescriptor& valueClass) const
{
    const auto found = m_defaultControllers.find(&valueClass);
    return found == m_defaultControllers.end() ? nullptr : found->second;
}

bool CSceneObjectRegistry::RegisterSerial(int32_t serial, CAnimatable& object)
{
    if (const auto found = m_objects.find(serial); found != m_objects.end())
    {
        if (found->second.object == &object)
            return true;
        while (m_objects.contains(serial))
            serial = TakeNextSerial();
        object.SetSerial(serial);
    }
    m_objects[serial].object = &object;
    return false;
}

CRefPointer<CAnimatable> CSceneObjectRegistry::ReadObject(CArchive& archive, int version, const CClassDescriptor& type,
                                                          int32_t serial, PlaceSDK::CPlaceAnimLink* target)
{
    if (const auto found = m_objects.find(serial);
        found != m_objects.end() && &found->second.object->GetClass() == &type)
    {
        if (found->second.extent == 0)
            throw CException("Scene serialization error: Object %d of class '%s' contains itself", serial,
                             type.GetTypeName());
        m_objectsMet += found->second.extent;
        return found->second.object;
    }

    const DepthGuard depth("Scene objects");
    const uint64_t metBefore = m_objectsMet++;
    CRefPointer<CAnimatable> object = CreateAnimatable(type, target);
    object->SetSerial(serial);
    object->Serialize(archive, version);

    const uint64_t extent = m_objectsMet - metBefore;
    if (extent > kMaxControllerExtent && dynamic_cast<CController*>(object.Get()))
        throw CException("Scene serialization error: Controller '%s' is nested too deeply", type.GetTypeName());
    // Records of the oldest scenes have no body that would register them.
    if (const auto found = m_objects.find(object->GetSerial());
        found != m_objects.end() && found->second.object == object)
        found->second.extent = extent;
    return object;
}

void CSceneObjectRegistry::Clear()
{
    m_objects.clear();
    m_objectsMet = 0;
}

CSceneObjectRegistry& GetSceneObjectRegistry()
{
    static CSceneObjectRegistry registry;
    return registry;
}
} // namespace Engine::Scene
