#include "engine/reflection/registry.h"

#include "engine/core/exception.h"
#include "engine/core/referenced.h"
#include "engine/reflection/geometry_types.h"
#include "engine/reflection/name_table.h"
#include "engine/reflection/primitive_types.h"
#include "engine/reflection/registration.h"

namespace Engine::Reflection
{

CReflectionRegistry& CReflectionRegistry::Instance()
{
    static CReflectionRegistry instance;
    return instance;
}

CReflectionRegistry::~CReflectionRegistry()
{
    for (const auto& descriptor : m_descriptors)
        descriptor->GetTypeId().descriptor = nullptr;
}

const CClassDescriptor* CReflectionRegistry::FindClass(std::string_view name)
{
    if (!m_isSorted)
        SortNames();
    const NamedClass* found = FindByName(m_names, name);
    return found ? found->descriptor : nullptr;
}

std::vector<const CClassDescriptor*> CReflectionRegistry::GetClasses() const
{
    std::vector<const CClassDescriptor*> classes;
    for (const NamedClass& entry : m_names)
        classes.push_back(entry.descriptor);
    return classes;
}

CClassDescriptor& CReflectionRegistry::CreateClassDescriptor(TypeId& type)
{
    type.descriptor = m_descriptors.emplace_back(std::make_unique<CClassDescriptor>(type)).get();
    return *type.descriptor;
}

CClassDescriptor& CReflectionRegistry::GetOrCreateClass(TypeId& type)
{
    CClassDescriptor& current = GetClass(type);
    if (!current.IsComplete())
        return current;

    CClassDescriptor& fresh = CreateClassDescriptor(type);
    fresh.CopyNames(current);
    return fresh;
}

void CReflectionRegistry::RegisterClassName(const CClassDescriptor& descriptor)
{
    m_names.push_back({descriptor.GetTypeName(), &descriptor});
    m_isSorted = false;
}

void CReflectionRegistry::SortNames()
{
    std::ranges::stable_sort(m_names, {}, NameOfEntry());
    m_isSorted = true;

    const auto duplicate = std::ranges::adjacent_find(m_names, {}, NameOfEntry());
    if (duplicate != m_names.end())
        throw CReflectionException("Duplicate type name found '%s'", duplicate->name);
}

void RegisterReflection()
{
    RegisterOnce([] {
        RegisterPrimitiveTypes();
        Class<CReferenced>("Engine::CReferenced").Abstract();
        RegisterColorType();
        RegisterGeometryTypes();
    });
}

} // namespace Engine::Reflection
