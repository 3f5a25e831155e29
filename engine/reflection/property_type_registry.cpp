#include "engine/reflection/property_type_registry.h"

#include "engine/core/archive.h"
#include "engine/reflection/name_table.h"

namespace Engine
{
namespace
{

using PlaceSDK::CPlaceException;
using Reflection::GetSettingByName;

constexpr uint32_t kSchemaChunk = 0xC0C0;
constexpr uint32_t kSchemaVersion = 0x1003;
constexpr uint32_t kVersionWithEditorTexts = 0x1003;
/// A key, an empty name and a type id.
constexpr size_t kMinPropertyBytes = 9;

} // namespace

const CPropertyType* CPropertyTypeRegistry::Find(std::string_view name) const
{
    const Property* property = Reflection::FindByName(m_properties, name);
    return property ? property->type : nullptr;
}

const CPropertyType& CPropertyTypeRegistry::FindOrThrow(std::string_view name) const
{
    return *GetSettingByName(m_properties, name).type;
}

Reflection::CValue CPropertyTypeRegistry::GetValueOfProperty(std::string_view name) const
{
    return FindOrThrow(name).CreateValue();
}

void CPropertyTypeRegistry::AddProperty(std::string_view name, const CPropertyType& type)
{
    Reflection::InsertSetting(m_properties, Property{name, &type, {}});
}

const CString& CPropertyTypeRegistry::GetEnumNames(std::string_view name) const
{
    return GetSettingByName(m_properties, name).enumNames;
}

void CPropertyTypeRegistry::SetEnumNames(std::string_view name, std::string_view enumNames)
{
    GetSettingByName(m_properties, name).enumNames = enumNames;
}

void CPropertyTypeRegistry::MergeProperty(std::string_view name, const CPropertyTypeRegistry& from)
{
    const Property& theirs = GetSettingByName(from.m_properties, name);
    const Property* ours = Reflection::FindByName(m_properties, name);
    if (!ours)
        Reflection::InsertSetting(m_properties, theirs);
    else if (ours->enumNames != theirs.enumNames)
        throw CException("Property enum names are different: '%s' and '%s' for property '%s'", ours->enumNames,
                         theirs.enumNames, name);
    else if (ours->type != theirs.type)
        throw CException("Property types are different for property '%s'", name);
}

void CPropertyTypeRegistry::Clear()
{
    m_properties.clear();
    m_namesByKey.clear();
}

void CPropertyTypeRegistry::Serialize(CArchive& archive)
{
    const ScopedChunk chunk(archive, kSchemaChunk, kSchemaVersion);
    if (!chunk.HasExpectedId())
        throw CPlaceException();

    const size_t count = archive.SerializeCount<CPlaceException>(m_properties.size(), kMinPropertyBytes);
    for (size_t index = 0; index < count; ++index)
    {
        if (archive.IsReading())
            ReadProperty(archive);
        else
            WriteProperty(archive, m_properties[index]);
    }
    if (chunk.Version() >= kVersionWithEditorTexts)
        archive.Serialize(m_editorTexts);
}

void CPropertyTypeRegistry::WriteProperty(CArchive& archive, const Property& property) const
{
    archive.Write(GetKey(property.name));
    archive.WriteString(property.name);
    archive.Write(property.type->GetId());
    if (property.type->HasEnumNames())
        archive.WriteString(property.enumNames);
}

void CPropertyTypeRegistry::ReadProperty(CArchive& archive)
{
    const auto key = archive.Read<uint32_t>();
    const CString name = archive.ReadString();
    const int32_t typeId = archive.ReadInt32();
    const CPropertyType* type = CPropertyType::Find(typeId);
    if (!type)
        throw CPlaceException("Unknown type %d of property '%s'", typeId, name);

    AddProperty(name, *type);
    m_namesByKey.emplace(key, name);
    if (type->HasEnumNames())
        SetEnumNames(name, archive.ReadString());
}

uint32_t CPropertyTypeRegistry::GetKey(std::string_view name) const
{
    const Property& property = GetSettingByName(m_properties, name);
    return name.empty() ? 0 : static_cast<uint32_t>(&property - m_properties.data()) + 1;
}

const CString& CPropertyTypeRegistry::GetNameOfKey(uint32_t key) const
{
    const auto found = m_namesByKey.find(key);
    if (found == m_namesByKey.end())
        throw CPlaceException("Unknown property key %u", key);
    return found->second;
}

} // namespace Engine
