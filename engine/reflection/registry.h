#pragma once

#include "engine/reflection/class_descriptor.h"

namespace Engine::Reflection
{

/// Owns all class descriptors and finds them by name. It belongs to the main thread.
class CReflectionRegistry
{
public:
    static CReflectionRegistry& Instance();

    CReflectionRegistry(const CReflectionRegistry&) = delete;
    CReflectionRegistry& operator=(const CReflectionRegistry&) = delete;

    /// The class registered under exactly this name, scope included, or null. The first lookup after a name was
    /// registered twice throws `CReflectionException`.
    const CClassDescriptor* FindClass(std::string_view name);

    /// Every class that has a name: in the order of registration until a lookup sorts them by name.
    std::vector<const CClassDescriptor*> GetClasses() const;

    /// Gives the record a new, blank descriptor.
    CClassDescriptor& CreateClassDescriptor(TypeId& type);
    /// The descriptor for a registration to fill. A completed one is replaced by a new one with the same names.
    CClassDescriptor& GetOrCreateClass(TypeId& type);
    void RegisterClassName(const CClassDescriptor& descriptor);

private:
    struct NamedClass
    {
        CString name;
        const CClassDescriptor* descriptor;
    };

    CReflectionRegistry() = default;
    ~CReflectionRegistry();

    void SortNames();

    std::vector<std::unique_ptr<CClassDescriptor>> m_descriptors;
    std::vector<NamedClass> m_names;
    bool m_isSorted = true;
};

/// Registers the primitive types, `CReferenced`, `CColor` and the geometry values. May be called more than once.
void RegisterReflection();

} // namespace Engine::Reflection
