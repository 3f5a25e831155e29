#pragma once

#include "engine/reflection/property_type.h"
#include "engine/reflection/property_values.h"
#include "engine/reflection/settings.h"

namespace Engine
{

class CPropertyTypeRegistry;

/// The custom properties of one object of a file. Their types are fixed by the file's schema, which must outlive the
/// list. Read them as any settings: `list.Get<PlaceObjectRef>("PlaceObject")`.
class CCustomPropertyList : public CSettings
{
public:
    explicit CCustomPropertyList(CPropertyTypeRegistry& schema) : m_schema(&schema) {}

    CPropertyTypeRegistry& GetSchema() const { return *m_schema; }

    /// Add a property that the schema knows and the list does not have yet.
    Reflection::CValue& AddDefault(std::string_view name);
    Reflection::CValue& AddCopy(std::string_view name, const Reflection::CValue& value);
    /// Changes a property that the list has.
    void Assign(std::string_view name, const Reflection::CValue& value);

    /// Adds or changes a property, entering it in the schema if need be. Throws "Property types don't match" when
    /// the schema gives the name another type.
    void Set(std::string_view name, const CPropertyType& type, const Reflection::CValue& value);
    /// The same with the type that the value has: `list.Set("Delay", 0.5f)`, `list.Set("Class", CString("CDoor"))`.
    void Set(std::string_view name, const Reflection::CValue& value);
    template <class T>
    void Set(std::string_view name, T value)
    {
        Set(name, Reflection::CValue(std::move(value)));
    }

    /// Replaces the properties with copies of the other list's, merging their definitions into this list's schema.
    void CopyFrom(const CCustomPropertyList& other);

    /// The schema must have been written or read before. Reading adds to the list: Clear first to replace it.
    void Serialize(CArchive& archive);

private:
    using CSettings::AddValue;

    void WriteEntries(CArchive& archive);
    void ReadEntries(CArchive& archive);

    CPropertyTypeRegistry* m_schema;
};

} // namespace Engine
