#pragma once

#include "engine/reflection/property_type.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace Engine
{

/// The property schema of one place, logic or sprite file: the name and the type of every custom property in it.
/// A file stores the schema before the property lists, which refer to it by key. A name that must be there and is not
/// throws "Can't find setting named '%s'".
class CPropertyTypeRegistry
{
public:
    struct Property
    {
        CString name;
        const CPropertyType* type = nullptr;
        /// For enumerations and flag sets: the names of the values, as one text.
        CString enumNames;
    };

    /// Sorted by name.
    const std::vector<Property>& GetProperties() const { return m_properties; }
    /// Null when there is no such property.
    const CPropertyType* Find(std::string_view name) const;
    const CPropertyType& FindOrThrow(std::string_view name) const;
    /// The empty value of the property's type.
    Reflection::CValue GetValueOfProperty(std::string_view name) const;

    /// Throws when the name is taken.
    void AddProperty(std::string_view name, const CPropertyType& type);
    const CString& GetEnumNames(std::string_view name) const;
    void SetEnumNames(std::string_view name, std::string_view enumNames);
    /// Takes over a property of another schema; throws when this one defines it differently.
    void MergeProperty(std::string_view name, const CPropertyTypeRegistry& from);
    void Clear();

    /// Two texts that editors keep with the schema; the engine only stores them.
    std::array<CString, 2>& EditorTexts() { return m_editorTexts; }

    /// Reading adds to the properties already there: Clear first to replace them.
    void Serialize(CArchive& archive);

    /// The key under which the property is written. Adding a property changes the keys.
    std::uint32_t GetKey(std::string_view name) const;
    /// The name that the file last read gave this key; throws `CPlaceException` when it gave none.
    const CString& GetNameOfKey(std::uint32_t key) const;

private:
    void WriteProperty(CArchive& archive, const Property& property) const;
    void ReadProperty(CArchive& archive);

    std::vector<Property> m_properties;
    std::map<std::uint32_t, CString> m_namesByKey;
    std::array<CString, 2> m_editorTexts;
};

} // namespace Engine
